/*
 * Registers the settings under quoted names that are separate from the C++ identifiers, so
 * renaming a member alone leaves its field name as it was.
 */
#include "services/sdk/tarn/TarnSetting.h"

#include "engine/scene/Fields.h"

void TarnSetting::Describe(engine::Fields& fields) {
  fields.Add("appKey", appKey).Add("templateId", templateId);
  fields.Add("activity", activity).Add("mediaId", mediaId);
  fields.Add("chuanAppName", chuanAppName).Add("chuanAppID", chuanAppID);
  fields.Add("chuanBannerID", chuanBannerID).Add("chuanInterID", chuanInterID);
  fields.Add("chuanFullVideoID", chuanFullVideoID).Add("chuanRewardVideoID", chuanRewardVideoID);
  fields.Add("chuanNativeID", chuanNativeID).Add("youAppName", youAppName);
  fields.Add("youAppID", youAppID).Add("youBannerID", youBannerID);
  fields.Add("youInterID", youInterID).Add("youFullVideoID", youFullVideoID);
  fields.Add("youRewardVideoID", youRewardVideoID).Add("youNativeID", youNativeID);
  // TarnAdComponent passes on the members above; this one is not among those it sends.
  fields.Add("your_appid", your_appid);
}
