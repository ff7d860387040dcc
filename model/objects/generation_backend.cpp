/*
 * Stores the installed generation backend in an atomic global pointer that is read and replaced
 * without locking.
 */
#include "model/objects/generation_backend.h"

#include <atomic>

namespace pivora {
namespace {
std::atomic<GenerationBackend*> gBackend{nullptr};
}

void setGenerationBackend(GenerationBackend* backend) { gBackend.store(backend); }
GenerationBackend* generationBackend() { return gBackend.load(); }

}  // namespace pivora
