#pragma once

// The two stages of start-up. The application lists them, in app/Managers.cpp.

void CreateCoreManagers();
/// Runs inside the first stage, as the set-up of SmallManager.
void CreateGameManagers();
