#pragma once
// libcurl, loaded when the first request needs it rather than when the game starts: it and the
// libraries it brings (TLS, Kerberos, LDAP, ...) take as long to map and set up as the rest of the
// game's start-up, and most starts make no request before their first frames.
#include <curl/curl.h>

#include <memory>
#include <string>

namespace engine {

struct CurlLibrary {
  CURLcode (*globalInit)(long flags) = nullptr;
  CURL* (*easyInit)() = nullptr;
  CURLcode (*easySetopt)(CURL* curl, CURLoption option, ...) = nullptr;
  CURLcode (*easyPerform)(CURL* curl) = nullptr;
  CURLcode (*easyGetinfo)(CURL* curl, CURLINFO info, ...) = nullptr;
  const char* (*easyStrerror)(CURLcode code) = nullptr;
  void (*easyCleanup)(CURL* curl) = nullptr;

  // The process's libcurl, loaded and set up (curl_global_init) by the first call, from any
  // thread; null, with `error` saying why, when it cannot be loaded.
  static const CurlLibrary* Get(std::string& error);
  // Loads the named library file and finds its functions; null and `error` when it cannot.
  static std::unique_ptr<CurlLibrary> Open(const std::string& file, std::string& error);
};

}  // namespace engine
