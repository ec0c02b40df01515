#include "imageio/command_picture.h"

#include "imageio/save_symbol.h"
#include "platform/files.h"
#include "platform/image_codec.h"

namespace nv {

CommandPicture PrepareCommandPicture(const SymbolRecord& record, const Bitmap& bitmap,
                                     const std::string& workBitmapFile) {
    CommandPicture prepared;
    prepared.picture = WindowPicture(record, bitmap);
    // A failed write must not leave the previous command's picture for this one.
    DeleteFile(workBitmapFile);
    if (!prepared.picture.Empty())
        prepared.written = WriteFileAtomically(workBitmapFile, EncodeBmp(prepared.picture));
    return prepared;
}

}  // namespace nv
