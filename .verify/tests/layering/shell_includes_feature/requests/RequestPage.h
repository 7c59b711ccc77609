#pragma once
class RequestPage {};
