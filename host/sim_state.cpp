#include "sim_state.h"

namespace host {
namespace {
SimState g_sim;
}  // namespace

SimState& Sim() { return g_sim; }

}  // namespace host
