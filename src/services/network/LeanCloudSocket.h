#pragma once

#include "core/config/SettingBase.h"
#include "engine/scene/Fields.h"
#include "services/network/SocketBase.h"

/// A deployment's account with the cloud-storage service. It must not reach the log.
struct LeanCloudSetting : SettingBase<LeanCloudSetting> {
  void Describe(engine::Fields& fields) {
    fields.Add("appId", appId).Add("appKey", appKey).Add("url", url);
  }

  std::string appId, appKey, url;
};

/// The place for a back-end on that service. It has no transport, and acts as the plain socket.
class LeanCloudSocket : public SocketBase {};
