// Stream records of the object kinds (being written).
#include "model/objects/root.h"

namespace pivora {

HRESULT QVPivoraFont::loadRecord(IStream*) { return E_NOTIMPL; }
HRESULT QVPivoraFont::saveRecord(IStream*, bool) { return E_NOTIMPL; }
HRESULT QVPivoraMenuBar::loadRecord(IStream*) { return E_NOTIMPL; }
HRESULT QVPivoraMenuBar::saveRecord(IStream*, bool) { return E_NOTIMPL; }
HRESULT QVPivoraItem::loadRecord(IStream*) { return E_NOTIMPL; }
HRESULT QVPivoraItem::saveRecord(IStream*, bool) { return E_NOTIMPL; }
HRESULT QVPivoraGroup::loadRecord(IStream*) { return E_NOTIMPL; }
HRESULT QVPivoraGroup::saveRecord(IStream*, bool) { return E_NOTIMPL; }
HRESULT QVPivora::loadRecord(IStream*) { return E_NOTIMPL; }
HRESULT QVPivora::saveRecord(IStream*, bool) { return E_NOTIMPL; }
HRESULT QVPivora::LoadState(const WideText&) { return E_NOTIMPL; }
HRESULT QVPivora::SaveState(const WideText&) { return E_NOTIMPL; }

}  // namespace pivora
