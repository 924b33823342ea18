// Registers the localization's component types with the template registry; once per process.
#pragma once

namespace marrow {

void RegisterLocalizationComponents();

}  // namespace marrow
