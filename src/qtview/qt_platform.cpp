#include "qtview/qt_platform.h"

#include <QDir>

#include "platform/folders.h"

namespace lv::qt {

QtPlatform::QtPlatform(std::string lockPath)
    : printer_(printLauncher_, ""), linux_(loop_, printer_, std::move(lockPath)) {
  // Without a printer, documents go to PDFs in the data folder.
  std::string docs = linux_.folders().documents();
  printer_.setPdfFolder(joinPath(docs.empty() ? QDir::homePath().toStdString() : docs, "Eyevault"));
  // Where the printout went is told by the station (the printer's
  // onPdfWritten), in the operator's language.
  linux_.linuxSerial().onDescriptorChanged = [this](int fd) {
    if (serialFd_ >= 0) loop_.unwatchFd(serialFd_);
    serialFd_ = fd;
    if (fd >= 0) loop_.watchFd(fd, [this] { linux_.linuxSerial().poll(); });
  };
}

QtPlatform::~QtPlatform() {
  linux_.linuxSerial().setPortOpen(false);
  linux_.linuxSerial().onDescriptorChanged = nullptr;
}

}  // namespace lv::qt
