/*
 * Writes the application's version into a label on wake, through the format text unless that is
 * empty.
 */
#include "framework/UI/VersionText.h"

#include "engine/core/Format.h"

namespace Korrin::UI {

std::string VersionText::ApplicationVersion() { return ZORVANE_VERSION; }

void VersionText::OnWake()
{
    Engine::TextLabel* label = Version.Get();
    if (!label) return;
    label->Text = Format.empty() ? ApplicationVersion() : Engine::Format(Format, ApplicationVersion());
}

} // namespace Korrin::UI
