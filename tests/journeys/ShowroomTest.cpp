/*
 * Tests the engine's scene through pixels and node positions, and then the commands by which a
 * journey drives a program. Count turns a region of a screenshot into a number that can be held
 * against a threshold, and ErrorOf sends a command that is expected to be refused and returns the
 * reason. The last test runs the program directly, to see its exit codes.
 */
#include <gmock/gmock.h>

#include "support/ChildProcess.h"
#include "support/Journey.h"

// The engine's test scene, and the driver's commands on it.

using engine::Bitmap;
using engine::Color32;
using engine::Vec2;
using testing::HasSubstr;

namespace {

constexpr Color32 kWall{0xF7, 0xC9, 0xD4, 0xFF};
constexpr Color32 kInk{0x4A, 0x25, 0x45, 0xFF};

// A box is given by its centre, and the upper edges are left out: a width of 40 around x = 100
// covers the pixels 80 to 119.
int Count(const Bitmap& shot, const Journey::Box& box, const std::function<bool(Color32)>& counts) {
  const engine::IVec2 min = box.at - box.size / 2.f, max = box.at + box.size / 2.f;
  int count = 0;
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) count += counts(shot.At(x, y));
  }
  return count;
}

bool IsGolden(Color32 c) { return c.r > 240 && c.g > 170 && c.b < 110; }
bool IsTeal(Color32 c) { return c.r < 60 && c.g > c.r + 30; }

// Empty when the command succeeded, so a refusal shows as any other text.
std::string ErrorOf(Journey& journey, const std::string& command) {
  return journey.Try(command).value("error", "");
}

class Showroom : public testing::TestWithParam<engine::IVec2> {};

TEST_P(Showroom, DrawsEverythingAndAnswersToTouch) {
  Journey room({.size = GetParam(), .program = "showroom"});
  const Bitmap before = room.Shot("before");
  for (const char* script : {"Latin", "Cyrillic", "Cjk"}) {
    EXPECT_GT(Count(before, room.Node(script), [](Color32 c) { return c == kInk; }), 300) << script;
  }
  EXPECT_GT(Count(before, room.Node("BodySkin"), [](Color32 c) { return c != kWall; }), 8000);
  // No golden pixel may be there before the tap; otherwise the count after it would not prove that
  // the effect was drawn.
  EXPECT_EQ(Count(before, room.Node("Twirl"), IsGolden), 0);

  // The figure's left hand crosses over as she turns.
  const float middle = room.Node("Pelvis").at.x;
  EXPECT_GT(room.Node("HandL").at.x, middle);
  room.Tap("Twirl");
  room.Wait(0.15f);
  EXPECT_GT(Count(room.Shot("twirling"), room.Node("Twirl"), IsGolden), 200);
  room.Wait(1);
  EXPECT_LT(room.Node("HandL").at.x, middle);

  // The cube waits beyond the list's edge, where it is cut off like the cells.
  const auto list = room.Node("Viewport");
  // A strip 30 wide whose centre is 17 past the list's right edge, so it runs from 2 to 32 pixels
  // outside the list.
  const Journey::Box beside{.at = list.at + Vec2(list.size.x / 2 + 17, 0),
                            .size = {30, list.size.y}};
  EXPECT_THAT(ErrorOf(room, "tap Last/Unlock"), HasSubstr("off screen"));
  const Vec2 cell = room.Node("ForGold").at;
  room.Touch(0, "down", cell);
  // Taking away the 17 again gives the list's edge, so the finger travels as far as the cube's
  // centre is from that edge. The cube then straddles the edge, and any teal in the strip would
  // mean that it was not cut off.
  room.Touch(0, "move", cell + Vec2(beside.at.x - 17 - room.Node("Mesh").at.x, 0));
  EXPECT_EQ(Count(room.Shot("clipped"), beside, IsTeal), 0);
  // The release at the left border pulls the list further along, until the cube is well inside it
  // and the last cell, refused above, can be tapped.
  room.Touch(0, "up", {0, cell.y});
  room.Wait(1);
  EXPECT_GT(Count(room.Shot("scrolled"), room.Node("Mesh"), IsTeal), 1000);
  room.Tap("Last/Unlock", 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Showroom,
                         testing::Values(engine::IVec2(720, 1280), engine::IVec2(1080, 2340),
                                         engine::IVec2(768, 1024)));

TEST(Driver, OperatesFieldsTogglesAndDropdowns) {
  Journey room({.program = "showroom"});
  room.Tap("Field");
  room.Type("999");
  // Typing replaces the 999 and the letter is dropped, which leaves -12; the backspace then takes
  // the 2.
  room.Type("-1x2");
  room.Key("Backspace");
  EXPECT_EQ(room.Text("Field"), "-1");
  room.Tap("Switch");
  EXPECT_TRUE(room.Active("Switch/On"));
  // Tapping the switch took the focus from the field, so there is nowhere to type.
  EXPECT_THAT(ErrorOf(room, "type 5"), HasSubstr("no field"));

  room.Tap("Dropdown");
  room.Tap("Denim");
  EXPECT_EQ(room.Text("Dropdown"), "Denim");
  EXPECT_FALSE(room.Active("Denim"));
}

TEST(Driver, ListsAndTapsOnlyWhatAFingerCanReach) {
  Journey room({.program = "showroom"});
  EXPECT_THAT(ErrorOf(room, "tap Done"), HasSubstr("not active"));
  EXPECT_EQ(room.Targets("Disabled").size(), 0u);
  room.TapAt(room.Targets("Canvas/Open").at(0).at);
  room.Until("Dialog/Card", 0);
  room.Wait(0.5f);
  // The button is still active, but the dialog's backdrop lies over it; the driver names what is
  // in the way.
  EXPECT_THAT(ErrorOf(room, "tap Back"), HasSubstr("covered by Canvas/Dialog/Dim"));
  EXPECT_EQ(room.Targets().size(), 2u);
  EXPECT_EQ(room.Text("Dialog[0]/Card/Done"), "Done");
}

TEST(Driver, RefusesABadCommandAndGoesOn) {
  Journey room({.program = "showroom"});
  // Among these are a missing, negative or surplus argument, an unclosed quote, a wait that runs
  // out, the lifting of a finger that is not down, and a byte that is not valid UTF-8.
  for (const char* command :
       {"dance", "wait", "wait -1", "wait soon", "wait 1 2", "tap irl", "node \"Twirl",
        "node Twirl[1]", "until Dialog 0.1", "touch 0 up 1 1", "touch 0 press 1 1", "key Hyper",
        "frames 0", "shot /proc/none/a.png", "node \xFF"}) {
    EXPECT_NE(ErrorOf(room, command), "") << command;
  }
  // An ordinary command must still work after all the refusals.
  const auto times = room.Run("frames 2");
  EXPECT_GT(times["fill_ms"], 0);
  EXPECT_GT(times["median_ms"], times["logic_ms"]);
}

TEST(Driver, ExitsWithFailureAfterABadScriptOrOption) {
  const TempFolder folder;
  const auto exitCode = [](const std::string& argument) {
    return ChildProcess({BuildFolder() / "showroom", "--assets", BakedAssets(), argument}).Finish();
  };
  // The codes differ by cause: 1 when a command in the script fails, even if a good one follows,
  // and 2 when the script cannot be read or an option is invalid, such as a date that no calendar
  // has.
  EXPECT_EQ(exitCode(folder.Write("good", "# a comment\n\ntap Twirl\n")), 0);
  EXPECT_EQ(exitCode(folder.Write("bad", "tap Nothing\ntap Twirl\n")), 1);
  EXPECT_EQ(exitCode(folder / "missing"), 2);
  EXPECT_EQ(exitCode("--date=2025-02-30"), 2);
}

}  // namespace
