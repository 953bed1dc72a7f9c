#pragma once

namespace engine {

/// Makes the UI toolkit's components known to templates.
void RegisterUiToolkit();

}  // namespace engine
