/*
 * Serves prepared takes as microphone input: once started without a problem, each reading removes
 * one take from the front of the queue.
 */
#include "support/ScriptedMicrophone.h"

namespace hakoron::testing {

std::optional<MicrophoneProblem> ScriptedMicrophone::start()
{
    listening = !problem;
    return problem;
}

std::vector<std::int16_t> ScriptedMicrophone::takeSamples()
{
    if (!listening || takes.empty())
        return {};
    std::vector<std::int16_t> take = std::move(takes.front());
    takes.pop_front();
    return take;
}

} // namespace hakoron::testing
