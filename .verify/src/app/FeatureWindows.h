#pragma once
class WindowRegistry;

// Lets every feature library (src/requests, src/charges, ...) register its windows,
// chart pages and menu items; what no feature registers keeps its placeholder. The
// program calls it at start-up, and so do the tests and the benchmarks.
void registerFeatureWindows(WindowRegistry& registry);
