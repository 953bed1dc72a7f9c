#pragma once

namespace baker {

class Studio;

/// Makes a rigid model of every file in content/models/props/.
void BakeProps(Studio& studio);

}  // namespace baker
