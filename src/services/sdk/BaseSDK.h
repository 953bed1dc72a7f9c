#pragma once

/// The root of every advertising, analytics and A/B-test back-end.
class BaseSDK {
 public:
  virtual ~BaseSDK() = default;

  /// The back-end has become the current one of its kind.
  virtual void Start() {}
  /// It stops being the current one.
  virtual void Close() {}
};
