#include "loss/touchstone.hpp"
