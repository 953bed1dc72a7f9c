#include "services/network/QvSocketManager.h"

#include <algorithm>
#include <utility>

#include "core/config/ConfigManager.h"
#include "core/timers/TimerManager.h"
#include "services/sdk/Backends.h"

namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& entry) {
  if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
}

}  // namespace

void QvSocketManager::Init() {
  SC::GetC<ConfigManager>()->AddAfterConfig({this, &QvSocketManager::InitData});
  SC::GetC<TimerManager>()->AddFrameCallback({this, &QvSocketManager::Update});
}

void QvSocketManager::InitData() {
  const std::string name = SC::GetC<ConfigManager>()->GetVS("SocketName");
  auto named = name.empty() ? nullptr : CreateClassByName(name);
  mSocket = named ? std::move(named) : std::make_unique<SocketBase>();
  mSocket->Init();
}

std::unique_ptr<SocketBase> QvSocketManager::CreateClassByName(const std::string& className) {
  const auto& known = Backends<SocketBase>::All();
  if (known.contains(className)) return known.at(className)();
  engine::LogError("There is no network back-end named {}", className);
  return nullptr;
}

void QvSocketManager::Login(const std::string& name, const std::string& password) {
  mSocket->Login(name, password);
}

void QvSocketManager::Register(const std::string& name, const std::string& password) {
  mSocket->Register(name, password);
}

void QvSocketManager::CallServer(const std::string& meth, const engine::Json& param,
                                 Reply callback) {
  try {
    mSocket->CallServer(meth, param, std::move(callback));
  } catch (const std::exception& error) {
    engine::LogWarning("The server call {} failed: {}", meth, error.what());
  }
}

void QvSocketManager::CallServerMe(const std::string& meth, engine::Json param, Reply callback) {
  param.emplace("objectId", mSocketId ? engine::Json(*mSocketId) : engine::Json());
  CallServer(meth, param, std::move(callback));
}

void QvSocketManager::SendMessageToTeammate(const std::string& uid, const std::string& type,
                                            std::string txt) {
  mMessageQueue.push_back({uid, type, std::move(txt)});
}

void QvSocketManager::AddCallback(SocketCallback key, const Action& action) {
  AddOnce(mCallbackDic[key], action);
}

void QvSocketManager::RemoveCallback(SocketCallback key, const Action& action) {
  AddOnce(mDeleteDic[key], action);
}

void QvSocketManager::DoAllCallback(SocketCallback key) {
  for (const Action& action : std::vector(mCallbackDic[key])) action();
}

void QvSocketManager::AddMessageCallBack(const std::string& type, const MessageHandler& callback) {
  AddOnce(OnMessageCallback[type], callback);
}

void QvSocketManager::RemoveMessageCallBack(const std::string& type,
                                            const MessageHandler& callback) {
  std::erase(OnMessageCallback[type], callback);
}

void QvSocketManager::OnMessage(const std::string& type, const std::string& text) {
  const auto handlers = OnMessageCallback.find(type);
  if (handlers == OnMessageCallback.end()) return;
  for (const MessageHandler& handler : std::vector(handlers->second)) handler(text);
}

void QvSocketManager::AddSocketActionCallback(const Action& action) {
  AddOnce(mAfterConnectList, action);
}

void QvSocketManager::DoSocketActionCallback() {
  for (const Action& action : std::exchange(mAfterConnectList, {})) action();
}

void QvSocketManager::Update() {
  for (const auto& [key, actions] : std::exchange(mDeleteDic, {})) {
    for (const Action& action : actions) std::erase(mCallbackDic[key], action);
  }

  if (mMessageQueue.empty()) return;
  const Message& next = mMessageQueue.front();
  if (!mSocket->Connected(next.uid)) return mSocket->ConnectToPlayer(next.uid);
  mSocket->SendMessageToTeammate(next.uid, next.type, next.text);
  mMessageQueue.pop_front();
}
