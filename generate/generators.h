#pragma once
// Connects the generators of this library to the root's generation
// operations. Programs and tests call installGenerators() once at start;
// until then those operations answer E_NOTIMPL.
namespace pivora {

void installGenerators();

}  // namespace pivora
