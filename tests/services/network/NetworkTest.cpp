/*
 * Checks the network manager from choosing its socket to queueing messages, calling the server,
 * querying, keeping callbacks and running the server clock. Most tests boot the game and use the
 * plain socket or swap in one that records its calls. Outgoing messages move only as frames pass,
 * so the number of frames run decides what has been sent.
 */
#include <gmock/gmock.h>

#include <set>

#include "services/network/LeanCloudSocket.h"
#include "services/network/QvSocketManager.h"
#include "services/network/ServerTimeManager.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;

struct Score {
  int points = 0;
};
BOOST_DESCRIBE_STRUCT(Score, (), (points))

struct RecordingSocket : SocketBase {
  // The test decides who is online by filling the set; asking to connect does not change it.
  bool Connected(const std::string& uid) override { return online.contains(uid); }
  void ConnectToPlayer(const std::string& uid) override { calls.push_back("connect " + uid); }
  void SendMessageToTeammate(const std::string& uid, const std::string& type,
                             const std::string& text) override {
    calls.push_back(uid + " " + type + " " + text);
  }
  void CallServer(const std::string&, const engine::Json& param, QvSocketManager::Reply) override {
    // The call is recorded before the throw, so a test can see both what was sent and how the
    // failure was handled.
    calls.push_back(param.dump());
    throw std::runtime_error("no route");
  }
  // Answers at once with one readable row and one empty row, which must not turn into a `Score`.
  void QueryAll(const std::string&, Rows answer) override { answer({"{points:4-+-}", ""}); }

  std::set<std::string> online;
  std::vector<std::string> calls;
};

class NetworkTest : public GameFixture {
 protected:
  static QvSocketManager& Network() { return *Get<QvSocketManager>(); }

  RecordingSocket& BootRecording() {
    Boot();
    // The swap comes after `Boot`, which provides the manager. The returned reference is good only
    // while `mSocket` holds this object.
    Network().mSocket = std::make_unique<RecordingSocket>();
    return static_cast<RecordingSocket&>(*Network().mSocket);
  }
};

TEST_F(NetworkTest, TheSocketIsTheNamedOneOrElseThePlainOne) {
  Set("SocketName", "Pigeon");
  Boot();
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("Pigeon")));
  // `get` would wait for an answer that never came, so these lines also show that the plain socket
  // answers.
  EXPECT_TRUE(Network().DoQuery<Score>("Scores").get().empty());
  EXPECT_FALSE(Network().DoQueryCondition<Score>("Scores", "points", 1).get());
  EXPECT_FALSE(Network().DoQueryMe<Score>("Scores").get());

  Set("SocketName", "LeanCloudSocket");
  Boot();
  EXPECT_TRUE(dynamic_cast<LeanCloudSocket*>(Network().mSocket.get()));
  EXPECT_EQ(LeanCloudSetting::Ins()->appKey, "");
}

TEST_F(NetworkTest, MessagesLeaveInOrderOneAFrameAndWaitForTheirPlayer) {
  RecordingSocket& socket = BootRecording();
  socket.online = {"bo"};
  Network().SendMessageToTeammate("al", "chat", "hi");
  Network().SendMessageToTeammate("bo", "score", Score{9});
  // "al" is offline and first in the queue, so each of the two frames asks to connect and "bo" has
  // to wait although online. Once "al" is online, one frame sends just that message.
  Frames(2);
  socket.online.insert("al");
  Frames();
  EXPECT_THAT(socket.calls, ElementsAre("connect al", "connect al", "al chat hi"));
  socket.calls.clear();
  // Three frames for one message show that it leaves once and is not repeated.
  Frames(3);
  EXPECT_THAT(socket.calls, ElementsAre("bo score {points:9-+-}"));
}

TEST_F(NetworkTest, ServerCallsNameThePlayerAndKeepTheirFailures) {
  RecordingSocket& socket = BootRecording();
  Network().mSocketId = "me";
  // The player's id is filled in as `objectId` only where the caller gave none: "me" in the first
  // call, "you" kept in the second.
  Network().CallServerMe("rank", {}, {});
  Network().CallServerMe("rank", {{"objectId", "you"}}, {});
  EXPECT_THAT(socket.calls, ElementsAre(R"({"objectId":"me"})", R"({"objectId":"you"})"));
  // Both exceptions from the socket end as log lines instead of reaching the caller.
  EXPECT_EQ(TakeLog().size(), 2u);
  EXPECT_THAT(Network().DoQuery<Score>("Scores").get(),
              ElementsAre(testing::Field(&Score::points, 4)));
}

TEST_F(NetworkTest, ThePlainSocketAnswersEveryQueryAtOnceWithNothing) {
  Boot();
  EXPECT_TRUE(Network().DoQuery<Score>("Scores").get().empty());
  EXPECT_FALSE(Network().DoQueryCondition<Score>("Scores", "points", 4).get());
  EXPECT_FALSE(Network().DoQueryMe<Score>("Scores").get());
}

TEST(SendNetString, LogsEachPublicField) {
  engine::LogRecorder log(engine::LogLevel::Debug);
  // The line names the field's type and name, not its value.
  QvSocketManager::SendNetString(Score{});
  EXPECT_THAT(log.Take(), ElementsAre("int points"));
}

TEST_F(NetworkTest, CallbacksAreHeldOnceAndEachTableForgetsInItsOwnTime) {
  Boot();
  std::string heard;
  const QvSocketManager::Action action = [&] { heard += "!"; };
  const QvSocketManager::MessageHandler handler = [&](const std::string& text) { heard += text; };
  for (int twice = 0; twice < 2; ++twice) {
    Network().AddCallback(SocketCallback::Connected, action);
    Network().AddMessageCallBack("chat", handler);
    Network().AddSocketActionCallback(action);
  }
  Network().RemoveCallback(SocketCallback::Connected, action);
  // Each kind is raised twice, yet only two marks and one "hi" are heard. A callback held twice or
  // kept too long would lengthen the string.
  for (int frame = 0; frame < 2; ++frame) {
    Network().DoAllCallback(SocketCallback::Connected);
    Network().OnMessage("chat", "hi");
    Network().RemoveMessageCallBack("chat", handler);
    Network().DoSocketActionCallback();
    Frames();
  }
  EXPECT_EQ(heard, "!hi!");
}

TEST_F(NetworkTest, TheServerClockRunsOnInWholeSeconds) {
  Launch();
  Wait(2.7f);
  // The fraction of 2.7 seconds is dropped, not rounded.
  EXPECT_EQ(Get<ServerTimeManager>()->sfServerTimeNow, 2);
  // The time is beyond 32 bits. Setting it also drops the 0.7 seconds left over: carried on, they
  // would make 2.6 with the next wait and end in 3, not 2.
  Get<ServerTimeManager>()->SetServerTime(5'000'000'001);
  Wait(1.9f);
  EXPECT_EQ(Get<ServerTimeManager>()->sfServerTimeNow, 5'000'000'002);
}

}  // namespace
