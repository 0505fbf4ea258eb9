/*
 * Checks how stored preferences turn into render options, and how those options combine with the
 * kind of renderer to decide on FXAA. Settings go into an in-memory store and are read back
 * through readRenderOptions, which yields a pinned scale, an anti-aliasing choice and a text
 * saying what it refused. The last test feeds that choice to fxaaAllowed directly and needs no
 * store.
 */
#include "platform/gl/render_options.h"

#include <gtest/gtest.h>

#include "engine/prefs/memory_prefs_store.h"

namespace hp::platform {
namespace {

using Choice = RenderOptions::AntiAliasingChoice;

TEST(RenderOptions, AbsentKeysMeanAutomatic) {
  MemoryPrefsStore store;
  const RenderOptions options = readRenderOptions(store);
  // Zero doubles as the "no pinned scale" value, so an absent key and a stored 0.0 read the same.
  EXPECT_EQ(options.pinnedScale, 0.0f);
  EXPECT_EQ(options.antiAliasing, Choice::Automatic);
  EXPECT_TRUE(options.refused.empty());
}

TEST(RenderOptions, StoredValuesAndOnesRefused) {
  struct Case {
    const char* what;
    // The lambdas in the table capture nothing, so they convert to this plain function pointer.
    void (*store)(MemoryPrefsStore&);
    float scale;
    Choice aa;
    bool refused;
  };
  const Case cases[] = {
      {"half as a float", [](MemoryPrefsStore& s) { s.setFloat("RenderScale", 0.5f); }, 0.5f, Choice::Automatic, false},
      {"one as an integer", [](MemoryPrefsStore& s) { s.setInt("RenderScale", 1); }, 1.0f, Choice::Automatic, false},
      {"zero is automatic", [](MemoryPrefsStore& s) { s.setFloat("RenderScale", 0.0f); }, 0.0f, Choice::Automatic,
       false},
      {"too small", [](MemoryPrefsStore& s) { s.setFloat("RenderScale", 0.1f); }, 0.0f, Choice::Automatic, true},
      {"too large", [](MemoryPrefsStore& s) { s.setInt("RenderScale", 2); }, 0.0f, Choice::Automatic, true},
      {"anti-aliasing off", [](MemoryPrefsStore& s) { s.setInt("AntiAliasing", 0); }, 0.0f, Choice::Off, false},
      {"anti-aliasing on", [](MemoryPrefsStore& s) { s.setInt("AntiAliasing", 1); }, 0.0f, Choice::On, false},
      {"anti-aliasing 7", [](MemoryPrefsStore& s) { s.setInt("AntiAliasing", 7); }, 0.0f, Choice::Automatic, true},
  };
  // Each row gets a store of its own, so no key leaks into the next. A refused value falls back to
  // automatic: 0.1 leaves the scale at 0 and fills `refused`.
  for (const Case& c : cases) {
    MemoryPrefsStore store;
    c.store(store);
    const RenderOptions options = readRenderOptions(store);
    EXPECT_EQ(options.pinnedScale, c.scale) << c.what;
    EXPECT_EQ(options.antiAliasing, c.aa) << c.what;
    EXPECT_EQ(!options.refused.empty(), c.refused) << c.what << ": " << options.refused;
  }
}

TEST(RenderOptions, SoftwareRenderersGetFxaaOnlyWithDepthOfFieldUnlessChosen) {
  EXPECT_TRUE(fxaaAllowed(Choice::Automatic, false, false)) << "a real GPU";
  EXPECT_FALSE(fxaaAllowed(Choice::Automatic, true, false));
  EXPECT_TRUE(fxaaAllowed(Choice::Automatic, true, true)) << "rides along in the pass that runs anyway";
  EXPECT_TRUE(fxaaAllowed(Choice::On, true, false));
  EXPECT_FALSE(fxaaAllowed(Choice::Off, false, true));
  EXPECT_TRUE(isSoftwareRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
  // The driver string of a real GPU can mention LLVM too, so that word alone must not mark a
  // renderer as software.
  EXPECT_FALSE(isSoftwareRenderer("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"));
}

}  // namespace
}  // namespace hp::platform
