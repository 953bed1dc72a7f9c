#pragma once

/// Makes every component and layer of the engine and the game known to templates.
void RegisterAllComponents();

// One list per folder, in app/components/.
void RegisterCoreComponents();
void RegisterUiComponents();
void RegisterFlowComponents();
void RegisterDressupComponents();
void RegisterPaintComponents();
void RegisterGalleryComponents();
void RegisterServicesComponents();
void RegisterDebugComponents();
