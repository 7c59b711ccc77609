#include "RequestPage.h"
#include "Registry.h"
