#pragma once
#include <httplib.h>
#include <cstdint>
#include <string>

namespace nvs {

// Solid-colour PNG pictures made on request, one colour per name, so that a
// client's screen shows from its pixels which picture went where.
//   /images/swatch/<name>.png?w=W&h=H   W × H (default 120 × 180, at most 8192 each)

// One of 64 colours (each of red, green and blue one of 32, 96, 160, 224),
// chosen by the number in `key` (so consecutive ids get different colours),
// or by a hash of it when it holds no digits. 0xRRGGBB.
uint32_t swatchColour(const std::string& key);
std::string swatchPng(int width, int height, uint32_t rgb);

// Serves `key`'s swatch of the request's size (w, h) into `res`.
void sendSwatch(const httplib::Request& req, httplib::Response& res, const std::string& key);
void registerSwatchRoutes(httplib::Server& server);

}  // namespace nvs
