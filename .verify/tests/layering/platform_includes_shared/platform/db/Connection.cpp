#include "StationContext.h"
