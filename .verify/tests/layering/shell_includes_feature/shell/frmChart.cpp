#include "RequestPage.h"
