#pragma once
struct StationContext {};
