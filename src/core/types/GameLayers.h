#pragma once

// The game's layers beyond the engine's two; app/components/CoreComponents.cpp names them.
// Layer 9 is the particle camera's; see CParticleManager.

/// "Map": a drag that begins on one of its colliders turns the character.
inline constexpr int kMapLayer = 8;
/// "UIMask": UI areas in which a touch paints.
inline constexpr int kUiMaskLayer = 10;
/// "Closet", "Cloth" and "Lace": the colliders of wardrobes, garment hangers and lace stands.
inline constexpr int kClosetLayer = 12;
inline constexpr int kClothLayer = 13;
inline constexpr int kLaceLayer = 14;
