/*
 * Binds libcurl's functions at run time and shares one table of them with the whole process. Get
 * runs Open once, sets the library up and keeps the outcome, good or bad, for later callers. Open
 * looks up the functions through Find and gives up at the first one missing.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

namespace engine {
namespace {

template <class F>
bool Find(void* library, const char* name, F& out, std::string& error) {
  out = reinterpret_cast<F>(dlsym(library, name));
  if (!out) error = std::string(name) + " is missing";
  return out != nullptr;
}

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::Open(const std::string& file, std::string& error) {
  // Kept loaded for the rest of the process: its handles and threads may outlive any owner here.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    error = why ? why : file + " could not be loaded";
    return nullptr;
  }
  auto lib = std::make_unique<CurlLibrary>();
  if (!Find(library, "curl_global_init", lib->globalInit, error) ||
      !Find(library, "curl_easy_init", lib->easyInit, error) ||
      !Find(library, "curl_easy_setopt", lib->easySetopt, error) ||
      !Find(library, "curl_easy_perform", lib->easyPerform, error) ||
      !Find(library, "curl_easy_getinfo", lib->easyGetinfo, error) ||
      !Find(library, "curl_easy_strerror", lib->easyStrerror, error) ||
      !Find(library, "curl_easy_cleanup", lib->easyCleanup, error)) {
    // Gives, for example, "libcurl.so.4: curl_easy_init is missing".
    error = file + ": " + error;
    return nullptr;
  }
  return lib;
}

const CurlLibrary* CurlLibrary::Get(std::string& error) {
  struct Loaded {
    std::unique_ptr<CurlLibrary> library;
    std::string error;
  };
  // A static local is initialised once even when several threads arrive together, so globalInit
  // runs a single time here; a failure is kept too and not retried.
  static const Loaded loaded = [] {
    Loaded l;
    l.library = Open("libcurl.so.4", l.error);
    if (l.library && l.library->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      l.library.reset();
      l.error = "libcurl could not be set up";
    }
    return l;
  }();
  if (!loaded.library) error = loaded.error;
  return loaded.library.get();
}

}  // namespace engine
