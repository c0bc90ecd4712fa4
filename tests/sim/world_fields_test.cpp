/*
 * Checks the world field table against WorldState itself. BytesOf turns each field into the byte
 * range its values occupy inside one world, and AllFieldBytes does so for the whole table in table
 * order. The coverage and hash tests both walk these ranges, while the other tests check exact
 * name lookup and how single fields print as JSON.
 */
#include "game/world/world_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace {

// Where a field's values lie inside the world, in bytes.
struct FieldBytes {
  std::string name;
  std::size_t offset;
  std::size_t size;
  // Offset of the field's final element, so the hash test can also change a byte where that value
  // starts.
  std::size_t lastValueOffset;
  // The element size stands in for the alignment and bounds the padding allowed before the field.
  std::size_t alignment;
};

FieldBytes BytesOf(const WorldField& field, const WorldState& world) {
  const auto* base = reinterpret_cast<const std::byte*>(&world);
  return std::visit(
      [&](const auto& values) -> FieldBytes {
        // std::visit hands this lambda whichever span type the field holds; the offset is the
        // span's distance from the world's first byte.
        const std::size_t offset = reinterpret_cast<const std::byte*>(values.data()) - base;
        const std::size_t valueSize = sizeof(values[0]);
        // For 8 doubles at offset 16: size 64, lastValueOffset 16 + 64 - 8 = 72, alignment 8.
        return {field.name, offset, values.size_bytes(), offset + values.size_bytes() - valueSize, valueSize};
      },
      field.valuesIn(world).values);
}

std::vector<FieldBytes> AllFieldBytes(const WorldState& world) {
  std::vector<FieldBytes> all;
  for (const WorldField& field : WorldFields()) all.push_back(BytesOf(field, world));
  return all;
}

// The table must cover WorldState whole: fields side by side in declaration
// order, with nothing between them but the padding their alignment needs.
TEST(WorldFields, CoverEveryByteOfTheWorldButPadding) {
  const WorldState world{};
  const std::vector<FieldBytes> fields = AllFieldBytes(world);
  std::set<std::string> names;
  std::size_t end = 0;
  for (const FieldBytes& field : fields) {
    EXPECT_TRUE(names.insert(field.name).second) << field.name << " listed twice";
    EXPECT_GE(field.offset, end) << field.name << " overlaps the field before it";
    // A gap smaller than the element is taken as padding: a 4-byte field at 12 after a field
    // ending at 10 leaves 2, which passes.
    EXPECT_LT(field.offset - end, field.alignment) << "unlisted bytes before " << field.name;
    end = field.offset + field.size;
  }
  EXPECT_LE(end, sizeof(WorldState));
  // Only trailing padding below the struct's own alignment may follow the last listed field.
  EXPECT_LT(sizeof(WorldState) - end, alignof(WorldState)) << "unlisted bytes after the last field";
}

TEST(WorldFields, AreFoundByTheirExactNames) {
  ASSERT_NE(FindWorldField("blobX"), nullptr);
  EXPECT_STREQ(FindWorldField("blobX")->name, "blobX");
  // Lookup ignores neither case nor a missing suffix, and an empty name finds nothing.
  EXPECT_EQ(FindWorldField("blobx"), nullptr);
  EXPECT_EQ(FindWorldField("blob"), nullptr);
  EXPECT_EQ(FindWorldField(""), nullptr);
}

std::string Json(const char* name, const WorldState& world) {
  std::string out;
  // FindWorldField gives null for an unknown name, so only listed names may be passed here.
  AppendFieldJson(*FindWorldField(name), world, out);
  return out;
}

TEST(WorldFields, PrintAsJsonNumbersArraysAndRecords) {
  WorldState world{};
  world.health = -32768;
  world.crawlBoost = 1.0 / 3;
  world.directionHeld = {true, false, false, false, false, false, false, true};
  world.ringAngle[1] = 4.5f;
  world.ringAngle[2] = 0.1f;
  world.ringBulge[0] = std::nanf("");
  world.smallSpeedX[0] = 1e300;
  EXPECT_EQ(Json("health", world), "-32768");
  EXPECT_EQ(Json("crawlBoost", world), "0.3333333333333333");
  // A held direction prints as -1 and a free one as 0.
  EXPECT_EQ(Json("directionHeld", world), "[-1,0,0,0,0,0,0,-1]");
  EXPECT_TRUE(Json("ringAngle", world).starts_with("[0,4.5,0.1,0,"));
  // NaN has no JSON number form and prints as null.
  EXPECT_TRUE(Json("ringBulge", world).starts_with("[null,0,"));
  EXPECT_TRUE(Json("smallSpeedX", world).starts_with("[1e+300,0,"));
}

// A change to the first or the last value of any field changes the hash.
TEST(WorldFields, HashEveryValueOfEveryField) {
  const WorldState world{};
  const uint64_t hash = HashWorldState(world);
  // Equal worlds must hash alike, or the inequality checks below prove nothing.
  EXPECT_EQ(HashWorldState(WorldState{}), hash);
  for (const FieldBytes& field : AllFieldBytes(world)) {
    // The field's first byte, the first byte of its last value, and its very last byte.
    for (const std::size_t offset : {field.offset, field.lastValueOffset, field.offset + field.size - 1}) {
      WorldState changed = world;
      // Flipping the lowest bit of a single byte leaves every other value untouched.
      reinterpret_cast<unsigned char*>(&changed)[offset] ^= 1;
      EXPECT_NE(HashWorldState(changed), hash) << field.name << " at byte " << offset;
    }
  }
}

}  // namespace
