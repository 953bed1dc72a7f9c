#pragma once

#include <deque>
#include <map>
#include <memory>

#include "core/registry/Singleton.h"
#include "engine/base/TypeName.h"
#include "services/network/SocketBase.h"

enum class SocketCallback {
  LoginSuccess = 1,
  LoginFail,
  LoginExsit,
  RegisterSuccess = 10,
  RegisterFail,
  Connected,
  Disconnect
};

/// The door to the network back-end that "SocketName" chooses. A list of callbacks holds each once.
class QvSocketManager : public Singleton<QvSocketManager> {
 public:
  using Action = engine::Callback<>;
  using Reply = engine::Callback<const engine::Json&>;
  using MessageHandler = engine::Callback<const std::string&>;

  void Init() override;
  /// Once the tables have loaded. An empty or unknown name gives the plain socket.
  void InitData();
  /// Null, with a line in the log, when no back-end has that name.
  static std::unique_ptr<SocketBase> CreateClassByName(const std::string& className);

  void Login(const std::string& name, const std::string& password);
  void Register(const std::string& name, const std::string& password);
  void GetServerTime() { mSocket->GetServerTime(); }

  template <class M>
  auto DoQuery(const std::string& buildingConfig) {
    return mSocket->DoQuery<M>(buildingConfig);
  }
  template <class M>
  auto DoQueryCondition(const std::string& buildingConfig, const std::string& key,
                        const engine::Json& value) {
    return mSocket->DoQueryCondition<M>(buildingConfig, key, value);
  }
  template <class M>
  auto DoQueryMe(const std::string& buildingConfig) {
    return mSocket->DoQueryMe<M>(buildingConfig);
  }

  /// A failure of the call is logged and never reaches the caller.
  void CallServer(const std::string& meth, const engine::Json& param, Reply callback);
  /// Adds the player's ID as "objectId", unless `param` has one.
  void CallServerMe(const std::string& meth, engine::Json param, Reply callback);

  /// One message leaves each frame, in order: one for a player who cannot be reached holds up the
  /// rest.
  void SendMessageToTeammate(const std::string& uid, const std::string& type, std::string txt);
  template <class T>
  requires(!std::convertible_to<T, std::string>) void SendMessageToTeammate(const std::string& uid,
                                                                            const std::string& type,
                                                                            const T& obj) {
    SendMessageToTeammate(uid, type, QvSerializationHelper::ConvertClassToString(obj));
  }

  void AddCallback(SocketCallback key, const Action& action);
  /// Takes effect in the next frame.
  void RemoveCallback(SocketCallback key, const Action& action);
  void DoAllCallback(SocketCallback key);

  void AddMessageCallBack(const std::string& type, const MessageHandler& callback);
  void RemoveMessageCallBack(const std::string& type, const MessageHandler& callback);
  void OnMessage(const std::string& type, const std::string& text);

  /// For the next DoSocketActionCallback, which a back-end calls when it has connected.
  void AddSocketActionCallback(const Action& action);
  void DoSocketActionCallback();

  /// Writes the public fields of M to the debug log.
  template <class M>
  static void SendNetString(const M& object) {
    serial::ForEachField(object, [](std::string_view name, const auto& field) {
      engine::LogDebug("{} {}", engine::TypeName<std::remove_cvref_t<decltype(field)>>(), name);
    });
  }

  /// The plain socket until InitData.
  std::unique_ptr<SocketBase> mSocket = std::make_unique<SocketBase>();
  /// For a back-end to set once the player has logged in.
  std::optional<std::string> mSocketId;

 private:
  struct Message {
    std::string uid, type, text;
  };

  void Update();

  std::deque<Message> mMessageQueue;
  std::map<SocketCallback, std::vector<Action>> mCallbackDic, mDeleteDic;
  std::vector<Action> mAfterConnectList;
  std::map<std::string, std::vector<MessageHandler>> OnMessageCallback;
};
