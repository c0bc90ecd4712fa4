// gelmora-sim run as a program: scripts, seeds, printed lines, statuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "game/world/world_fields.h"
#include "tests/sim/sim_process.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(SimProgram, StartOnTheTitleShowsThePlayFieldFromThatTick) {
  const SimRun run = RunSim({"--script", "-", "--fields", "level,playing"}, "2\n1 start\n2\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "{\"tick\":1,\"screen\":\"title\",\"sounds\":[],\"level\":1,\"playing\":0}\n"
            "{\"tick\":2,\"screen\":\"title\",\"sounds\":[],\"level\":1,\"playing\":0}\n"
            "{\"tick\":3,\"screen\":\"play\",\"sounds\":[],\"level\":1,\"playing\":-1}\n"
            "{\"tick\":4,\"screen\":\"play\",\"sounds\":[],\"level\":1,\"playing\":-1}\n"
            "{\"tick\":5,\"screen\":\"play\",\"sounds\":[],\"level\":1,\"playing\":-1}\n");
}

TEST(SimProgram, PadButtonsGoThroughTheLoadedMap) {
  const ScratchFolder folder;
  // Start moved from button 10 to button 11: the old Start mask does nothing.
  const std::string map = folder.Write("buttons.txt", "1,2,4,8,16,32,64,128,256,1024\r\n");
  const SimRun run = RunSim({"--script", "-", "--map", map, "--fields", "padStart"}, "1 pad=512\n1 pad=1024\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], HasSubstr("\"screen\":\"title\""));
  EXPECT_THAT(lines[0], HasSubstr("\"padStart\":1024"));
  EXPECT_THAT(lines[1], HasSubstr("\"screen\":\"play\""));
}

// A pad of hats and sticks plays through its map, a game controller through
// its own layout with no map at all; both start the game and steer the blob.
TEST(SimProgram, HatsSticksAndAControllerPlayTheGame) {
  const ScratchFolder folder;
  const std::string hatMap = folder.Write("hats.txt", "hat0.up,1,hat0.right,2,hat0.down,4,axis0-,8,16,2147483648\r\n");
  const std::string noMap = folder.Write("empty.txt", "");
  const struct {
    const char* what;
    std::string map;
    const char* script;
  } cases[] = {
      {"hat", hatMap, "1 pad=2147483648\n20 hat0=right\n"},
      {"stick", hatMap, "1 pad=2147483648\n20 axis0=-32768\n"},
      {"controller d-pad", noMap, "1 gp=start\n20 gp=dpright\n"},
      {"controller stick", noMap, "1 gp=start\n20 gp.leftx=32767 gp.lefty=-1000\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SimRun run = RunSim({"--script", "-", "--map", c.map, "--fields", "blobX,blobY,padUp"}, c.script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_THAT(lines[0], HasSubstr("\"screen\":\"play\""));
    EXPECT_THAT(lines[0], HasSubstr("\"blobX\":400,"));
    EXPECT_THAT(lines[20], Not(HasSubstr("\"blobX\":400,"))) << "the blob crawled";
    if (c.map == hatMap) {
      EXPECT_EQ(run.err, "");
      EXPECT_THAT(lines[0], HasSubstr("\"padUp\":\"hat0.up\""));
    }
  }
  // A hat's diagonal, like A with a direction on the controller, eats.
  for (const char* eat : {"1 pad=2147483648\n1 hat0=downright\n", "1 pad=2147483648\n1 gp=a+dpdown+dpright\n"}) {
    const SimRun run = RunSim({"--script", "-", "--map", hatMap, "--fields", "eatDirection,eatTimer"}, eat);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(Lines(run.out).back(), HasSubstr("\"eatDirection\":1,\"eatTimer\":1}")) << eat;
  }
}

// The game runs on with the keyboard alone; its own report reaches the user.
TEST(SimProgram, PassesOnTheGamesReportOfAnUnusableMap) {
  const ScratchFolder folder;
  const SimRun run = RunSim({"--ticks", "2", "--map", folder.Write("buttons.txt", "1,2\r\n")});
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.err, HasSubstr("buttons.txt"));
}

TEST(SimProgram, TheSameSeedAndScriptGiveTheSameRun) {
  const std::string script = "1 start\n40 kp6\n30 kp9 kp3\n60 kp2\n";
  const std::vector<std::string> arguments = {"--seed", "7", "--script", "-", "--fields", "all", "--state-hash"};
  const SimRun first = RunSim(arguments, script);
  const SimRun second = RunSim(arguments, script);
  ASSERT_EQ(first.status, 0) << first.err;
  const std::vector<std::string> lines = Lines(first.out);
  ASSERT_EQ(lines.size(), 131u);
  EXPECT_THAT(lines.back(), ::testing::MatchesRegex(".*,\"hash\":\"[0-9a-f]{16}\"\\}"));
  EXPECT_EQ(first.out, second.out);
}

// A crawl squishes once per completed reach, alternating its two sounds
// (a black organism may add its own in between).
TEST(SimProgram, SoundsListTheEffectsPlayedInTheirTick) {
  const SimRun run = RunSim({"--script", "-", "--fields", "squishCount"}, "1 start\n60 kp6\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> heard;
  for (const std::string& line : Lines(run.out)) {
    const std::size_t sounds = line.find("\"sounds\":[") + 10;
    const std::string list = line.substr(sounds, line.find(']', sounds) - sounds);
    if (list.find("squish") != std::string::npos) heard.push_back(list);
  }
  ASSERT_GE(heard.size(), 3u);
  EXPECT_EQ(heard[0], "\"squish0.wav\"");
  EXPECT_EQ(heard[1], "\"squish1.wav\"");
  EXPECT_EQ(heard[2], "\"squish0.wav\"");
}

TEST(SimProgram, DifferentSeedsGiveDifferentWorlds) {
  const std::string script = "1 start\n20 kp4\n";
  const SimRun one = RunSim({"--seed", "1", "--script", "-", "--state-hash"}, script);
  const SimRun two = RunSim({"--seed", "2", "--script", "-", "--state-hash"}, script);
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(two.status, 0) << two.err;
  const std::vector<std::string> oneLines = Lines(one.out);
  const std::vector<std::string> twoLines = Lines(two.out);
  ASSERT_EQ(oneLines.size(), 21u);
  ASSERT_EQ(twoLines.size(), 21u);
  EXPECT_THAT(oneLines.back(), ::testing::MatchesRegex("21 [0-9a-f]{16}"));
  EXPECT_NE(oneLines.back(), twoLines.back());
}

TEST(SimProgram, FieldsAllPrintsEveryFieldOfTheWorld) {
  const SimRun run = RunSim({"--ticks", "1", "--fields", "all"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const WorldField& field : WorldFields()) {
    EXPECT_THAT(run.out, HasSubstr("\"" + std::string(field.name) + "\":")) << field.name;
  }
}

TEST(SimProgram, TicksCutTheScriptShortOrRunPastItsEnd) {
  EXPECT_EQ(Lines(RunSim({"--script", "-", "--ticks", "3", "--state-hash"}, "10\n").out).size(), 3u);
  const SimRun past = RunSim({"--script", "-", "--ticks", "6", "--fields", "playing"}, "2\n");
  EXPECT_EQ(Lines(past.out).size(), 6u);
}

TEST(SimProgram, EscapeEndsTheRunAsItEndsTheGame) {
  const SimRun run = RunSim({"--script", "-", "--state-hash"}, "2\n1 esc\n5\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.out).size(), 3u);
}

struct BadRun {
  const char* what;
  std::vector<std::string> arguments;
  std::string input;
  std::string message;
};

TEST(SimProgram, BadArgumentsFilesAndScriptLinesGiveStatus2AndAMessage) {
  const ScratchFolder folder;
  const std::string missing = folder.Path("missing.txt");
  const std::string notAFolder = folder.Write("file", "");
  const BadRun cases[] = {
      {"unknown argument", {"--ticks", "1", "--speed", "2"}, "", "unknown argument '--speed'"},
      {"bad number", {"--seed", "x1", "--ticks", "1"}, "", "--seed needs a whole number"},
      {"unknown field", {"--ticks", "1", "--fields", "blobX,blobZ"}, "", "--fields: unknown field 'blobZ'"},
      {"nothing to run", {}, "", "nothing to run: give --script, --ticks, --bot or --replay"},
      {"unreadable script", {"--script", missing}, "", "cannot read the script " + missing},
      {"unreadable map", {"--ticks", "1", "--map", missing}, "", "cannot read the pad button map " + missing},
      {"bad script line", {"--script", "-"}, "1 start\n\n# wait\n2 kp5\n", "standard input:4: bad control 'kp5'"},
      {"frames folder", {"--ticks", "1", "--frames", notAFolder + "/frames"}, "", "--frames: cannot make the folder"},
  };
  for (const BadRun& bad : cases) {
    const SimRun run = RunSim(bad.arguments, bad.input);
    EXPECT_EQ(run.status, 2) << bad.what;
    EXPECT_THAT(run.err, HasSubstr("gelmora-sim: " + bad.message)) << bad.what;
    EXPECT_EQ(run.out, "") << bad.what;
  }
}

// Runs `pipeline` in bash with SIM standing for the built gelmora-sim; its status.
int RunPipeline(const std::string& pipeline) {
  const std::string command =
      "SIM='" + std::string(std::getenv("GELMORA_BIN")) + "/gelmora-sim' bash -c '" + pipeline + "'";
  const int result = std::system(command.c_str());
  return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

// Output that cannot be written ends the run at once with status 2 and says
// why, rather than running on unseen.
TEST(SimProgram, AnOutputThatCannotBeWrittenEndsTheRun) {
  const ScratchFolder folder;
  const std::string err = folder.Path("err");
  const struct {
    const char* what;
    std::string pipeline;
    const char* reason;
  } cases[] = {
      {"a full disk", "$SIM --ticks 100000 --state-hash >/dev/full 2>" + err + "; echo $? >" + folder.Path("status"),
       "No space left on device"},
      // Many service managers start programs with SIGPIPE ignored.
      {"a reader that went away",
       "trap \"\" PIPE; { timeout 60 $SIM --ticks 100000000 --state-hash 2>" + err + "; echo $? >" +
           folder.Path("status") + "; } | head -n 1 >/dev/null",
       "Broken pipe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(RunPipeline(c.pipeline), 0);
    std::ifstream statusFile(folder.Path("status"));
    int status = -1;
    statusFile >> status;
    EXPECT_EQ(status, 2);
    std::ifstream errFile(err);
    const std::string message((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
    EXPECT_THAT(message, HasSubstr(std::string("cannot write the output: ") + c.reason));
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The script is read as the ticks need it, a line at a time: an endless line,
// endless lines and a pipe that has said enough each end the run in bounded
// time and memory, a script's bytes quoted short and printable.
TEST(SimProgram, HostileScriptsEndTheRunInBoundedTimeAndMemory) {
  const ScratchFolder folder;
  const std::string out = folder.Path("out");
  const std::string err = folder.Path("err");
  const std::string status = folder.Path("status");
  // Runs $SIM with its streams and status kept; the timeout stands for "for ever".
  const auto sim = [&](const std::string& arguments) {
    return "timeout 60 $SIM " + arguments + " >" + out + " 2>" + err + "; echo $? >" + status;
  };
  const std::string hostile =
      folder.Write("hostile", "1 start\n2 \x1b]0;owned\x07\x1b[2J" + std::string(1, '\0') + "kp6\n");
  const std::string huge = folder.Write("huge", "1 start\n3 " + std::string(1 << 20, 'w') + "\n");
  const struct {
    const char* what;
    std::string pipeline;
    int status;
    std::string message;  // on standard error
    std::size_t lines;    // on standard output
  } cases[] = {
      {"an endless line", sim("--script /dev/zero --state-hash"), 2, "/dev/zero:1: the line is longer than 4096 bytes",
       0},
      {"endless lines", "yes \"1 kp6\" | { " + sim("--script - --ticks 100 --state-hash") + "; }", 0, "", 100},
      {"endless lines, bad from the third", "{ echo 1; echo 1; yes x; } | { " + sim("--script - --state-hash") + "; }",
       2, "gelmora-sim: standard input:3: the line must start with a tick count (a whole number), not 'x'", 2},
      // The pipe's writer stays, silent, after its one line: more than the five
      // ticks need would be waited for until the timeout.
      {"a pipe that said enough",
       "mkfifo " + folder.Path("fifo") + "; exec 3<>" + folder.Path("fifo") + "; echo \"5 kp6\" >&3; " +
           sim("--script " + folder.Path("fifo") + " --ticks 5 --state-hash 3>&-"),
       0, "", 5},
      {"escapes and NULs", sim("--script " + hostile), 2,
       "gelmora-sim: " + hostile + ":2: bad control '\\x1b]0;owned\\x07\\x1b[2J\\x00kp6'", 0},
      {"a word of a megabyte", sim("--script " + huge + " --ticks 3"), 2,
       "gelmora-sim: " + huge + ":2: the line is longer than 4096 bytes\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(RunPipeline(c.pipeline), 0);
    EXPECT_EQ(std::stoi(ReadFile(status)), c.status);
    const std::string message = ReadFile(err);
    if (c.message.empty()) {
      EXPECT_EQ(message, "");
    }
    EXPECT_THAT(message, HasSubstr(c.message));
    EXPECT_LT(message.size(), 240u);
    for (const char byte : message) EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7f)) << int(byte);
    EXPECT_EQ(Lines(ReadFile(out)).size(), c.lines);
  }
  // Each run held one line at a time, never the script.
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  EXPECT_LT(children.ru_maxrss, 256L * 1024) << "kilobytes";
}

TEST(SimProgram, HelpDescribesEveryOption) {
  const SimRun run = RunSim({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--seed", "--script", "--map", "--ticks", "--fields", "--frames", "--every", "--check",
                             "--state-hash", "--bot", "--marks", "--replay", "--record", "--record-script",
                             "pad=MASK", "kp1"}) {
    EXPECT_THAT(run.out, HasSubstr(option));
  }
}

// A run recorded by the simulator plays back tick for tick, with its own
// seeds and map, whatever the script or the bot did.
TEST(SimReplay, ARecordedRunPlaysBackTheSame) {
  const ScratchFolder folder;
  const std::string map = folder.Write("hats.txt", "hat0.up,1,hat0.right,2,hat0.down,4,hat0.left,8,16,32\r\n");
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    std::string script;
  } runs[] = {
      {"script", {"--seed", "9", "--map", map, "--script", "-"}, "1 pad=32\n60 hat0=right\n1 hat0=downright\n30\n1 esc\n"},
      {"bot", {"--seed", "3", "--bot", "--ticks", "300"}, ""},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.what);
    const std::string replay = folder.Path(std::string(run.what) + ".gelmora-replay");
    std::vector<std::string> arguments = run.arguments;
    arguments.insert(arguments.end(), {"--record", replay, "--state-hash"});
    const SimRun recorded = RunSim(arguments, run.script);
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const SimRun played = RunSim({"--replay", replay, "--state-hash"});
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(played.out, recorded.out);
    EXPECT_EQ(played.err, "");
  }
}

// --record-script keeps a run's controls as a script that plays the same run
// again with the same seed, the bot's game included; a place that cannot be
// written is named.
TEST(SimReplay, ARecordedScriptPlaysTheRunAgain) {
  const ScratchFolder folder;
  const std::string script = folder.Path("bot.script");
  const SimRun bot = RunSim({"--seed", "3", "--bot", "--ticks", "600", "--state-hash", "--record-script", script});
  ASSERT_EQ(bot.status, 0) << bot.err;
  const SimRun played = RunSim({"--seed", "3", "--script", script, "--state-hash"});
  EXPECT_EQ(played.status, 0) << played.err;
  EXPECT_EQ(played.out, bot.out);

  const std::string underAFile = folder.Write("a-file", "") + "/x.script";
  const SimRun nowhere = RunSim({"--ticks", "5", "--record-script", underAFile});
  EXPECT_EQ(nowhere.status, 2);
  EXPECT_THAT(nowhere.err, HasSubstr("gelmora-sim: cannot write the script: "));
  EXPECT_THAT(nowhere.err, HasSubstr(underAFile));
}

TEST(SimReplay, ADepartureIsStatus1AndADamagedFileStatus2) {
  const ScratchFolder folder;
  const std::string replay = folder.Path("run.gelmora-replay");
  ASSERT_EQ(RunSim({"--seed", "5", "--script", "-", "--record", replay}, "1 start\n100 kp6\n").status, 0);
  std::string bytes = ReadFile(replay);

  std::string departed = bytes;
  departed[departed.size() - 32] ^= 1;  // the hash of tick 40, the first of three (40, 80, 101)
  const SimRun late = RunSim({"--replay", folder.Write("departed", departed), "--ticks", "60"});
  EXPECT_EQ(late.status, 1);
  EXPECT_EQ(late.err, "gelmora-sim: replay departs at tick 40\n");

  const SimRun cut = RunSim({"--replay", folder.Write("cut", bytes.substr(0, bytes.size() - 1))});
  EXPECT_EQ(cut.status, 2);
  EXPECT_EQ(cut.err, "gelmora-sim: cannot play the replay " + folder.Path("cut") + ": it is cut short\n");

  const SimRun both = RunSim({"--replay", replay, "--seed", "4"});
  EXPECT_EQ(both.status, 2);
  EXPECT_THAT(both.err, HasSubstr("--replay plays the recording's own seeds, map and controls"));
}

}  // namespace
