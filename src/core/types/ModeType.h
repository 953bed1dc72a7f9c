#pragma once

#include "engine/base/Enum.h"

/// The game modes. Wherever a mode is passed, NowMode stands for the current one.
enum class ModeType {
  NowMode,
  Demo,
  Color,
  ReplaceImage,
  Particle,
  Image,
  Normal,
  Pub = 11,
  Beach,
  Business,
  Home
};
BOOST_DESCRIBE_ENUM(ModeType, NowMode, Demo, Color, ReplaceImage, Particle, Image, Normal, Pub,
                    Beach, Business, Home)
