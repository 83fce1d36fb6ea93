#include "loss/loss_table.hpp"
