/*
 * Hands the new component to SC::Init, which runs the whole start-up.
 */
#include "core/registry/GameManager.h"

#include "core/registry/SC.h"

void GameManager::OnCreate() { SC::Init(this); }
