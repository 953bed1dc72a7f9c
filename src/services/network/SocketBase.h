#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Json.h"
#include "services/network/QvSerializationHelper.h"

/// A network back-end. This one reaches nobody: its queries find nothing, at once.
class SocketBase {
 public:
  virtual ~SocketBase() = default;

  virtual void Init() {}
  virtual void Login(const std::string& /*name*/, const std::string& /*password*/) {}
  virtual void Register(const std::string& /*name*/, const std::string& /*password*/) {}
  /// `param` is an object.
  virtual void CallServer(const std::string& /*meth*/, const engine::Json& /*param*/,
                          engine::Callback<const engine::Json&> /*callback*/) {}
  virtual void RegisterSubclass(const std::string& /*className*/,
                                const std::string& /*tableName*/) {}
  virtual void SendMessageToTeammate(const std::string& /*uid*/, const std::string& /*type*/,
                                     const std::string& /*text*/) {}
  virtual void GetServerTime() {}
  virtual void ConnectToPlayer(const std::string& /*uid*/) {}
  virtual bool Connected(const std::string& /*uid*/) { return false; }

  /// Every row of the table.
  template <class M>
  std::future<std::vector<M>> DoQuery(const std::string& tableName) {
    const auto result = std::make_shared<std::promise<std::vector<M>>>();
    QueryAll(tableName, [result](const std::vector<std::string>& texts) {
      std::vector<M> rows;
      for (const std::string& text : texts) {
        if (auto row = QvSerializationHelper::Deserialization<M>(text)) rows.push_back(*row);
      }
      result->set_value(std::move(rows));
    });
    return result->get_future();
  }
  /// The row whose `key` holds `value`.
  template <class M>
  std::future<std::optional<M>> DoQueryCondition(const std::string& tableName,
                                                 const std::string& key,
                                                 const engine::Json& value) {
    return OneRow<M>([&](Row answer) { QueryWhere(tableName, key, value, answer); });
  }
  /// The player's own row.
  template <class M>
  std::future<std::optional<M>> DoQueryMe(const std::string& tableName) {
    return OneRow<M>([&](Row answer) { QueryMine(tableName, answer); });
  }

 protected:
  // A back-end answers each query once, with rows as QvSerializationHelper writes them; the empty
  // text is no row.
  using Row = engine::Callback<const std::string&>;
  using Rows = engine::Callback<const std::vector<std::string>&>;

  virtual void QueryAll(const std::string& /*tableName*/, Rows answer) { answer({}); }
  virtual void QueryWhere(const std::string& /*tableName*/, const std::string& /*key*/,
                          const engine::Json& /*value*/, Row answer) {
    answer({});
  }
  virtual void QueryMine(const std::string& /*tableName*/, Row answer) { answer({}); }

 private:
  template <class M, class Ask>
  static std::future<std::optional<M>> OneRow(Ask ask) {
    const auto result = std::make_shared<std::promise<std::optional<M>>>();
    ask([result](const std::string& text) {
      result->set_value(QvSerializationHelper::Deserialization<M>(text));
    });
    return result->get_future();
  }
};
