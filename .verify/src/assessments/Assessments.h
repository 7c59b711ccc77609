#pragma once
// The cash assessments: the chart's cash assessment window and the walk-in
// assessment window the main menu opens.
class WindowRegistry;

namespace assessments {
void registerWindows(WindowRegistry& registry);
}
