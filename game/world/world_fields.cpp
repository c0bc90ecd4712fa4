/*
 * Builds one table of WorldState's fields, each entry a name paired with a function that returns a
 * span over that field's values, and drives both the JSON output and the state hash from it. A
 * compile-time member count ties the table's length to the struct. Both paths walk the same spans
 * and write flags as -1 or 0. The hash takes the values in table order and no names, so reordering
 * the table changes every hash.
 */
#include "game/world/world_fields.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <type_traits>

#include "game/world/fnv1a.h"

namespace {

// One instantiation per member pointer. A scalar or pad map item is viewed as a one-element span;
// anything else is treated as a std::array and viewed whole. A field whose element type is not one
// of the FieldValues alternatives does not compile.
template <auto Member>
FieldValues ValuesOf(const WorldState& world) {
  const auto& field = world.*Member;
  using Field = std::remove_cvref_t<decltype(field)>;
  if constexpr (std::is_arithmetic_v<Field> || std::is_same_v<Field, PadMapItem>) {
    return {std::span<const Field>(&field, 1), false};
  } else {
    return {std::span<const typename Field::value_type>(field), true};
  }
}

// Stringizing makes each printed name exactly the member's name.
#define WORLD_FIELD(name) WorldField{#name, &ValuesOf<&WorldState::name>}
constexpr std::array kWorldFields = {
    WORLD_FIELD(padUp),           WORLD_FIELD(padUpRight),       WORLD_FIELD(padRight),
    WORLD_FIELD(padDownRight),    WORLD_FIELD(padDown),          WORLD_FIELD(padDownLeft),
    WORLD_FIELD(padLeft),         WORLD_FIELD(padUpLeft),        WORLD_FIELD(padSelect),
    WORLD_FIELD(padStart),        WORLD_FIELD(directionHeld),
    WORLD_FIELD(directionCount),  WORLD_FIELD(firstDirection),   WORLD_FIELD(secondDirection),
    WORLD_FIELD(lastDirection),   WORLD_FIELD(previousDirection), WORLD_FIELD(moveX),
    WORLD_FIELD(moveY),           WORLD_FIELD(leadPoint),        WORLD_FIELD(level),
    WORLD_FIELD(playing),         WORLD_FIELD(screenDelay),
    WORLD_FIELD(savedScreenWidth), WORLD_FIELD(savedScreenHeight), WORLD_FIELD(blobX),
    WORLD_FIELD(blobY),           WORLD_FIELD(blobRadius),       WORLD_FIELD(health),
    WORLD_FIELD(displayedHealth), WORLD_FIELD(hitCooldown),      WORLD_FIELD(hurtSoundCooldown),
    WORLD_FIELD(crawlBoost),      WORLD_FIELD(reaching),         WORLD_FIELD(squishCount),
    WORLD_FIELD(soundHoldTicks),  WORLD_FIELD(eatDirection),     WORLD_FIELD(eatTimer),
    WORLD_FIELD(speedTicks),      WORLD_FIELD(shieldTicks),      WORLD_FIELD(powerTicks),
    WORLD_FIELD(ringAngle),       WORLD_FIELD(ringRadius),       WORLD_FIELD(restRadius),
    WORLD_FIELD(ringBulge),       WORLD_FIELD(ringX),            WORLD_FIELD(ringY),
    WORLD_FIELD(lastRingX),       WORLD_FIELD(lastRingY),        WORLD_FIELD(directionPoint),
    WORLD_FIELD(wobblePoint),     WORLD_FIELD(wobbleTimer),      WORLD_FIELD(smallX),
    WORLD_FIELD(smallY),          WORLD_FIELD(smallKind),        WORLD_FIELD(smallSize),
    WORLD_FIELD(smallDirX),       WORLD_FIELD(smallDirY),        WORLD_FIELD(smallSpeedX),
    WORLD_FIELD(smallSpeedY),     WORLD_FIELD(blackX),           WORLD_FIELD(blackY),
    WORLD_FIELD(blackAlive),      WORLD_FIELD(blackSize),        WORLD_FIELD(blackDirX),
    WORLD_FIELD(blackDirY),       WORLD_FIELD(blackSpeedX),      WORLD_FIELD(blackSpeedY),
    WORLD_FIELD(swallowedX),      WORLD_FIELD(swallowedY),       WORLD_FIELD(swallowedSize),
    WORLD_FIELD(swallowedKind),   WORLD_FIELD(greensLeft),
};
#undef WORLD_FIELD

// Counts an aggregate's members: the most initializers a brace list of it takes.
struct AnyMember {
  // Declared only, since it is used solely inside the unevaluated requires test.
  template <typename T>
  operator T() const;
};

template <typename Aggregate, typename... Initializers>
constexpr std::size_t MemberCount(Initializers... initializers) {
  // Adds one AnyMember at a time: Aggregate{} works, then {a}, {a, a}, and so on, until a brace
  // list with one more initializer fails; the count reached is the number of members.
  if constexpr (requires { Aggregate{initializers..., AnyMember{}}; }) {
    return MemberCount<Aggregate>(initializers..., AnyMember{});
  } else {
    return sizeof...(initializers);
  }
}

static_assert(MemberCount<WorldState>() == kWorldFields.size(), "every WorldState field must be in kWorldFields");

// Flags print and hash as the game's 16-bit flags always have: -1 true, 0 false.
constexpr int16_t FlagValue(bool flag) { return flag ? -1 : 0; }

template <typename Number>
void AppendDigits(Number value, std::string& out) {
  // Large enough for any 16-bit integer and for the shortest form of any float or double.
  std::array<char, 32> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  out.append(text.data(), result.ptr);
}

template <typename Number>
void AppendNumber(Number value, std::string& out) {
  if constexpr (std::is_same_v<Number, PadMapItem>) {
    if (value.kind == PadMapItem::Kind::Buttons) {
      AppendDigits(value.mask, out);
    } else {
      out += '"' + FormatPadMapItem(value) + '"';
    }
  } else if constexpr (std::is_same_v<Number, bool>) {
    // Goes through the int16_t path, so true prints as -1.
    AppendNumber(FlagValue(value), out);
  } else if constexpr (std::is_floating_point_v<Number>) {
    // JSON has no literal for NaN or infinity.
    if (std::isfinite(value)) {
      AppendDigits(value, out);
    } else {
      out += "null";
    }
  } else {
    AppendDigits(value, out);
  }
}

}  // namespace

// The span views a static constexpr table and stays valid for the whole program.
std::span<const WorldField> WorldFields() { return kWorldFields; }

// A linear search with an exact, case-sensitive comparison against each name.
const WorldField* FindWorldField(std::string_view name) {
  for (const WorldField& field : kWorldFields) {
    if (name == field.name) return &field;
  }
  return nullptr;
}

// Arrays get brackets and scalars do not. After set-up, blobX writes 400 and directionPoint writes
// [0,10,20,30,40,50,60,70].
void AppendFieldJson(const WorldField& field, const WorldState& world, std::string& out) {
  const FieldValues values = field.valuesIn(world);
  std::visit(
      [&](const auto& numbers) {
        if (values.isArray) out += '[';
        for (std::size_t i = 0; i < numbers.size(); ++i) {
          if (i > 0) out += ',';
          AppendNumber(numbers[i], out);
        }
        if (values.isArray) out += ']';
      },
      values.values);
}

// Feeds only values, with no names or separators. Each int16_t adds 2 bytes, each float its 32-bit
// pattern and each double its 64-bit pattern.
uint64_t HashWorldState(const WorldState& world) {
  Fnv1a hash;
  for (const WorldField& field : kWorldFields) {
    std::visit(
        [&](const auto& numbers) {
          for (const auto number : numbers) {
            using Number = std::remove_cvref_t<decltype(number)>;
            if constexpr (std::is_same_v<Number, PadMapItem>) {
              // Packs kind into the high byte and index into the low byte of one 16-bit number,
              // then adds the way and the mask.
              hash.Feed(static_cast<uint16_t>(static_cast<int>(number.kind) << 8 | number.index));
              hash.Feed(static_cast<uint16_t>(number.way));
              hash.Feed(number.mask);
            } else if constexpr (std::is_same_v<Number, bool>) {
              // A flag adds two bytes, all ones for true and zero for false, matching what is
              // printed.
              hash.Feed(FlagValue(number));
            } else {
              hash.Feed(number);
            }
          }
        },
        field.valuesIn(world).values);
  }
  return hash.hash();
}
