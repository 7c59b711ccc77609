#pragma once
#include "ui/Grid.h"
