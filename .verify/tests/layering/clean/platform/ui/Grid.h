#pragma once
class Grid {};
