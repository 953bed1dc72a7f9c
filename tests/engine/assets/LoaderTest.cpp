/*
 * Exercises the asset loader against a scene that is stepped by hand, since answers arrive inside
 * Scene::Step and not during the call that asks. The fixture points the asset folder at a
 * temporary directory, into which the tests write good, damaged or absent files. Work aside runs
 * on other threads, so those tests hold it back with one shared promise and then step in short,
 * bounded loops until the answers are in.
 */
#include "engine/assets/Loader.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetFolder.h"
#include "engine/assets/BuiltIn.h"
#include "engine/base/PackFormat.h"
#include "engine/base/Png.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/Paths.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LoaderTest : public testing::Test {
 protected:
  LoaderTest() { SetAssetFolder(folder.Path()); }

  TempFolder folder;
  Scene scene;
  // Fetched after `scene` is built, because members initialise in the order in which they are
  // declared.
  Loader& loader = Loader::Get();
  const std::string pack = EncodePack("StartGUI", R"({"name": "StartGUI"})");
  const std::string png = EncodePng(Bitmap(3, 2, {1, 2, 3, 255}));
};

TEST_F(LoaderTest, AnswersLaterAndInTheOrderAsked) {
  folder.Write("Image/Sky.png", png);
  folder.Write("Config/Table", "text");
  folder.Write("gui/startgui.pack", pack);
  std::vector<std::string> answers;
  loader.LoadTexture("Image/Sky.png", [&](const Loaded<TexturePtr>& texture) {
    answers.push_back(texture.value->name);
    // Asked from within an answer, so it is served by the next step: the first step yields Sky and
    // text, the second StartGUI. The lower-case lookup must still find the template, which keeps
    // its own spelling.
    loader.LoadArchive("gui/startgui.pack", [&](const Loaded<std::shared_ptr<Archive>>& archive) {
      answers.push_back(archive.value->FindTemplate("startgui")->Name());
    });
  });
  loader.LoadBytes("file://" + folder.Path().string() + "/Config\\Table",
                   [&](const Loaded<std::string>& bytes) { answers.push_back(bytes.value); });
  EXPECT_TRUE(answers.empty());
  scene.Step(0);
  EXPECT_THAT(answers, ElementsAre("Sky", "text"));
  scene.Step(0);
  EXPECT_THAT(answers, ElementsAre("Sky", "text", "StartGUI"));
}

/// Work aside that waits until it is let go, and counts how many such works run at once. The works
/// share what they count, as they may outlast the test.
class HeldWork {
 public:
  std::function<Loaded<std::string>()> Make(std::string result) {
    return [state = state_, result]() -> Loaded<std::string> {
      state->most = std::max(state->most.load(), ++state->running);
      // The wait is bounded, so a test that fails before it calls Release leaves no thread blocked
      // for good.
      state->go.wait_for(std::chrono::seconds(5));
      --state->running;
      return {result};
    };
  }
  // Call this once at most: a promise throws when its value is set a second time.
  void Release() { state_->release.set_value(); }
  int MostAtOnce() const { return state_->most; }

 private:
  struct State {
    std::promise<void> release;
    // Declared after `release`, whose future it takes. It is shared so that one release lets go of
    // every work that waits.
    std::shared_future<void> go = release.get_future().share();
    std::atomic<int> running = 0, most = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

TEST_F(LoaderTest, WorkAsideHoldsUpNoOtherLoadAndAnswersInItsOwnOrder) {
  folder.Write("Config/Table", "text");
  HeldWork held;
  std::vector<std::string> answers;
  const auto note = [&](const Loaded<std::string>& loaded) { answers.push_back(loaded.value); };
  for (const char* name : {"first", "second", "third"}) {
    loader.LoadAside<std::string>(held.Make(name), note);
  }
  // Waits for nothing, yet its answer must come after those of the three held works, which were
  // asked for first.
  loader.LoadAside<std::string>([] { return Loaded<std::string>{"quick"}; }, note);
  loader.LoadBytes("Config/Table", note);
  EXPECT_TRUE(answers.empty());
  // Fifty frames pass while the works are held, and only the plain file load may answer in them.
  for (int frame = 0; frame < 50; ++frame) {
    scene.Step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_THAT(answers, ElementsAre("text"));
  EXPECT_TRUE(loader.IsWorkingAside());
  held.Release();
  for (int frame = 0; answers.size() < 5 && frame < 5000; ++frame) {
    scene.Step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_THAT(answers, ElementsAre("text", "first", "second", "third", "quick"));
  // The three held works can reach this peak only while kMostAtOnceAside is three or less.
  EXPECT_EQ(held.MostAtOnce(), Loader::kMostAtOnceAside);
}

TEST(LoaderExitTest, LeavesWorkAsideBehindAndStartsNoneThatWaits) {
  HeldWork held;
  const auto started = std::make_shared<std::atomic<int>>(0);
  const auto left = std::chrono::steady_clock::now();
  {
    Scene scene;
    // Takes up every place for work aside, so that the next work has to wait its turn.
    for (int i = 0; i < Loader::kMostAtOnceAside; ++i) {
      Loader::Get().LoadAside<std::string>(held.Make("held"), [](const Loaded<std::string>&) {});
    }
    Loader::Get().LoadAside<std::string>(
        [started]() -> Loaded<std::string> {
          ++*started;
          return {"waited"};
        },
        [](const Loaded<std::string>&) {});
    scene.Step(0);
  }
  // A held work waits up to five seconds, so a scene that waited for its works on destruction
  // would overrun this second.
  EXPECT_LT(std::chrono::steady_clock::now() - left, std::chrono::seconds(1));
  held.Release();
  // Gives the waiting work time to start by mistake once the places are free.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(*started, 0);
}

TEST_F(LoaderTest, AChainFinishesSeveralLinksAFrameButNeverHangsOne) {
  folder.Write("link.pack", pack);
  int links = 0;
  std::function<void()> next = [&] {
    ++links;
    loader.LoadArchive("link.pack", next, Pace::Soon);
  };
  next();
  scene.Step(0);
  // The direct call counts as the first link, so more than ten links means that at least ten loads
  // were answered within one step.
  EXPECT_GT(links, 10);
}

TEST_F(LoaderTest, MissingAndDamagedFilesAreErrors) {
  std::string flipped = pack;
  flipped[46] ^= 1;
  const std::vector<std::string> damaged = {"", pack.substr(0, pack.size() / 2), flipped,
                                            png.substr(0, png.size() / 2), EncodePack("A", "{")};
  size_t errors = 0;
  // Counts an answer only if it has no value and also carries a message.
  const auto count = [&](const auto& loaded) { errors += !loaded.value && !loaded.error.empty(); };
  // Runs one past the end: the last name gets no file and stands for the missing one. Three loads
  // for each of six names make 18 errors.
  for (size_t i = 0; i <= damaged.size(); ++i) {
    const std::string name = std::to_string(i);
    if (i < damaged.size()) folder.Write(name, damaged[i]);
    loader.LoadArchive(name, count);
    loader.LoadTexture(name, count);
    loader.LoadClip(name, count);
  }
  scene.Step(0);
  EXPECT_EQ(errors, 3 * (damaged.size() + 1));
}

TEST_F(LoaderTest, BuiltInFieldsKeepTheirDefaultsAndReportFaults) {
  struct Setting {
    void Describe(Fields& fields) { fields.Add("Set", set).Add("Kept", kept); }
    int set = 1, kept = 2;
  } setting;
  folder.Write("Resources/Setting/Good.json", R"({"Set": 7})");
  folder.Write("Resources/Setting/Bad.json", "{");
  LogRecorder log;
  EXPECT_TRUE(ReadBuiltInFields("Setting/Good", Fields(setting)));
  EXPECT_FALSE(ReadBuiltInFields("Setting/Absent", Fields(setting)));
  ReadBuiltInFields("Setting/Bad", Fields(setting));
  EXPECT_EQ(setting.set, 7);
  EXPECT_EQ(setting.kept, 2);
  // The absent file returns false without a log entry; only the malformed one is reported.
  EXPECT_THAT(log.Take(), ElementsAre(testing::HasSubstr("Bad.json")));
}

}  // namespace
}  // namespace engine
