#include "loss/s_parameters.hpp"
