#include "loss/closed_form_loss.hpp"
