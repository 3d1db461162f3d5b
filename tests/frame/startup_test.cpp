/*
 * Tests the startup steps against the test platform, with a temporary DataFolder standing in for
 * the game's data files. It covers reading config.txt into a Config, opening the display from that
 * Config, and loading sprites, effects and music. It also checks the progress pages drawn while
 * loading, the whole StartUp sequence, and the sound helpers built on the loaded numbering. Each
 * test makes a fresh world, so files written by one test never reach another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_folder.h"
#include "frame/sound.h"
#include "frame/startup.h"
#include "test_world.h"

namespace {

using platform::DrawCall;

// Points the platform at the fixture's own folder, so every file read during the test comes from
// what the test wrote.
struct StartUpWorld : World {
  DataFolder data;
  StartUpWorld() { platform.SetDataFolder(data.Path()); }
};

// The eight lines accept $hex, %binary, leading spaces and trailing junk ("75x" reads 75). An
// unusable width, height, rate or scale is replaced by a default, and each replacement counts one
// warning. An empty width or height follows the scale: 3.0 gives 768 and 1.0 gives 224. With no
// file, five values are repaired and there are six warnings in all.
TEST(Config, LinesAreReadByTheNumberRulesAndRepairedWhereUnusable) {
  const struct {
    const char* what;
    std::vector<std::string> lines;  // empty: no config.txt at all
    Config want;
    size_t warnings;
  } cases[] = {
      {"plain", {"512", "448", "0", "60", "2.0", "2.0", "0", "0"}, {512, 448, 0, 60, 2.0f, 2.0f, 0, 0}, 0},
      {"hex, binary, spaces", {"$200", "%111000000", " 32", "75x", "3", "1.5", "5", "2"},
       {512, 448, 32, 75, 3.0f, 1.5f, 5, 2}, 0},
      {"missing lines are 0", {"640", "480", "0", "60", "2.0"}, {640, 480, 0, 60, 2.0f, 2.0f, 0, 0}, 1},
      {"no file at all", {}, {512, 448, 0, 60, 2.0f, 2.0f, 0, 0}, 6},
      {"unusable scale and rate", {"0", "-4", "0", "0", "-1", "abc", "0", "0"},
       {512, 448, 0, 60, 2.0f, 2.0f, 0, 0}, 5},
      {"size follows the scale", {"", "", "0", "60", "3.0", "1.0", "0", "0"}, {768, 224, 0, 60, 3.0f, 1.0f, 0, 0}, 2},
  };
  for (const auto& c : cases) {
    StartUpWorld w;
    if (!c.lines.empty()) w.data.WriteLines("config.txt", c.lines);
    const Config got = ReadConfig(w.game);
    EXPECT_EQ(got.width, c.want.width) << c.what;
    EXPECT_EQ(got.height, c.want.height) << c.what;
    EXPECT_EQ(got.depth, c.want.depth) << c.what;
    EXPECT_EQ(got.hertz, c.want.hertz) << c.what;
    EXPECT_EQ(got.scale_x, c.want.scale_x) << c.what;
    EXPECT_EQ(got.scale_y, c.want.scale_y) << c.what;
    EXPECT_EQ(got.driver, c.want.driver) << c.what;
    EXPECT_EQ(got.filtering, c.want.filtering) << c.what;
    EXPECT_EQ(w.platform.Warnings().size(), c.warnings) << c.what;
  }
}

// Driver values 0 and 3 select the accelerated back end, and 1 and 5 the default one. Filtering 1
// adds the filtered image flag. The viewport is 256 by 224 scaled, not the window size: 1.5 and
// 2.5 give 384 by 560 inside an 800 by 600 window.
TEST(Config, DisplayBackEndFilteringViewportAndScale) {
  const struct {
    Int driver, filtering;
    platform::GraphicsDriver want_driver;
    int want_flags;
  } cases[] = {
      {0, 0, platform::GraphicsDriver::kAccelerated, platform::kImageMasked},
      {3, 1, platform::GraphicsDriver::kAccelerated, platform::kImageMasked | platform::kImageFiltered},
      {5, 2, platform::GraphicsDriver::kDefault, platform::kImageMasked | platform::kImageFiltered},  // defaults kept
      {1, 0, platform::GraphicsDriver::kDefault, platform::kImageMasked},
  };
  for (const auto& c : cases) {
    World w;
    OpenDisplay(w.game, Config{512, 448, 0, 60, 2.0f, 2.0f, c.driver, c.filtering});
    EXPECT_EQ(w.platform.Driver(), c.want_driver) << c.driver;
    EXPECT_EQ(w.platform.ImageFlagsSet(), c.want_flags) << c.filtering;
    EXPECT_EQ(w.platform.Viewport(), (std::array<int, 4>{0, 0, 512, 448}));
    EXPECT_EQ(w.game.zoomX, 2.0f);
    EXPECT_EQ(w.game.zoomY, 2.0f);
    EXPECT_EQ(w.platform.MaskColor().g, 0);
  }
  World w;
  OpenDisplay(w.game, Config{800, 600, 32, 75, 1.5f, 2.5f, 0, 0});
  EXPECT_EQ(w.platform.Viewport(), (std::array<int, 4>{0, 0, 384, 560}));
  EXPECT_EQ(w.platform.Depth(), 32);
  EXPECT_EQ(w.platform.Hertz(), 75);
  EXPECT_EQ(w.game.zoomX, 1.5f);
}

// Each kind is loaded from 1 upward and stops at its first gap. Sprites stop after 4, so 6 and 7
// are skipped; music stops after 3. That makes 4 + 34 + 3 assets, of which 37 are sounds.
TEST(Assets, EachRunEndsAtItsFirstMissingFile) {
  StartUpWorld w;
  w.data.WriteSprites(1, 4);
  w.data.WriteSprites(6, 7);  // never looked for: 5 is missing
  w.data.WriteEffects(1, 34);
  w.data.WriteMusic(1, 3);
  w.data.WriteMusic(5, 5);
  LoadAssets(w.game);
  EXPECT_EQ(w.game.max_img, 4);
  EXPECT_EQ(w.game.assets.Count(), 4 + 34 + 3);
  EXPECT_EQ(w.platform.Sounds().size(), 37u);
}

// Sounds are numbered after the last sprite: effect e is max_img + e and track m is max_img + 34 +
// m, so 1901 is effect 1 and 1935 is track 1. Every track streams, and all but 6 and 15 loop.
// Effects do neither.
TEST(Assets, NumberingOfSpritesEffectsAndMusic) {
  StartUpWorld w;
  w.platform.SetDecodeImages(false);
  w.data.WriteSprites(1, 1900, 1, 1);
  w.data.WriteEffects(1, 34);
  w.data.WriteMusic(1, 22);
  LoadAssets(w.game);
  ASSERT_EQ(w.game.max_img, 1900);
  const auto& sounds = w.platform.Sounds();
  EXPECT_EQ(sounds.at(static_cast<size_t>(w.game.assets.Sound(1901))).path, "sound_vkn/1.ogg");
  EXPECT_EQ(sounds.at(static_cast<size_t>(w.game.assets.Sound(1935))).path, "sound_vkn/music/1.ogg");
  EXPECT_EQ(w.game.assets.Image(1901), -1);  // a sound is not an image
  for (int m = 1; m <= 22; ++m) {
    const auto& track = sounds.at(static_cast<size_t>(w.game.assets.Sound(1934 + m)));
    EXPECT_EQ(track.loop, m != 6 && m != 15) << m;
    EXPECT_TRUE(track.stream) << m;
  }
  EXPECT_FALSE(sounds.at(0).loop);
  EXPECT_FALSE(sounds.at(0).stream);
}

// A sprite file that fails to decode still takes its number and counts toward max_img. Only 30
// effects exist, yet track 1 still sits at 3 + 34 + 1. There are two warnings in all.
TEST(Assets, UndecodableFilesKeepTheirNumbers) {
  StartUpWorld w;
  w.data.WriteSprites(1, 1);
  w.data.WriteText("Sprites/2.png", "not a png at all");
  w.data.WritePng("Sprites/3.png", 32, 8);
  w.data.WriteEffects(1, 30);  // four short: they take silent numbers
  w.data.WriteMusic(1, 1);
  LoadAssets(w.game);
  EXPECT_EQ(w.game.max_img, 3);
  EXPECT_EQ(w.game.assets.Image(2), platform::kNoImage);
  EXPECT_EQ(w.platform.ImageWidth(w.game.assets.Image(3)), 32);
  EXPECT_EQ(w.platform.Sounds().at(static_cast<size_t>(w.game.assets.Sound(3 + 34 + 1))).path,
            "sound_vkn/music/1.ogg");
  EXPECT_EQ(w.platform.Warnings().size(), 2u);
}

// Keeps only the text draw calls, as "text@y", so page layouts compare as plain strings.
std::vector<std::string> PageTexts(const platform::Frame& frame) {
  std::vector<std::string> texts;
  for (const DrawCall& call : frame.calls) {
    if (call.kind == DrawCall::kText) {
      texts.push_back(call.text + "@" + std::to_string(static_cast<int>(call.y)));
    }
  }
  return texts;
}

// One page is drawn before each step, with headings at y 0, 64, 128 and 192. Each finished heading
// shows the number after the last file loaded, for example 35 after 34 effects. Every page starts
// with a clear and uses sync -1.
TEST(Assets, ProgressPages) {
  StartUpWorld w;
  w.platform.SetKeepHistory(true);
  w.data.WriteSprites(1, 2);
  w.data.WriteEffects(1, 34);
  w.data.WriteMusic(1, 7);
  LoadAssets(w.game);
  using V = std::vector<std::string>;
  const V images{"Loading Images=2@0"}, sounds{"Loading Images=2@0", "Loading Sounds=35@64"};
  std::vector<V> pages = {{"Loading Images=@0"}, {"Loading Images=2@0", "Loading Sounds=@64"},
                          {"Loading Images=2@0", "Loading Sounds=35@64", "Loading Music=@128"}};
  for (int next : {2, 3, 4, 5, 6, 8}) {  // no page after track 6, which plays once
    V page = sounds;
    page.push_back("Loading Music=" + std::to_string(next) + "@128");
    pages.push_back(page);
  }
  pages.push_back({"Loading Images=2@0", "Loading Sounds=35@64", "Loading Music=8@128", "Done@192"});
  const auto& history = w.platform.History();
  ASSERT_EQ(history.size(), pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(PageTexts(history[i]), pages[i]) << "page " << i;
    EXPECT_EQ(history[i].sync, -1);
    EXPECT_EQ(history[i].calls.front().kind, DrawCall::kCls);
  }
}

// StartUp leaves the clock at 300 ms, the title screen set up (text 2), the window titled and
// open, and energy at 64. It also leaves the effect channel as {0, 1}, and its first audio event
// stops channel {1, 1}.
TEST(StartUp, StepsInOrder) {
  StartUpWorld w;
  w.data.WriteLines("config.txt", {"512", "448", "0", "60", "2.0", "2.0", "0", "0"});
  w.data.WriteSprites(1, 1);
  w.game.energy = 3;
  StartUp(w.game);
  EXPECT_EQ(w.platform.Millisecs(), 300);
  EXPECT_EQ(w.game.text, 2);  // the title screen is set up
  EXPECT_EQ(w.platform.Title(), "The Vorkanth remake");
  EXPECT_TRUE(w.platform.GraphicsOpen());
  EXPECT_EQ(w.game.energy, 64);
  EXPECT_EQ(w.game.channel, (platform::Channel{0, 1}));
  // The title's music replaced what the second allocated channel held.
  ASSERT_FALSE(w.platform.AudioLog().empty());
  EXPECT_EQ(w.platform.AudioLog().front().kind, platform::AudioEvent::kStop);
  EXPECT_EQ(w.platform.AudioLog().front().channel, (platform::Channel{1, 1}));
}

// A new effect stops the previous one, and effect n plays sound max_img + n, here 10 + 6. Playing
// an effect as music stops the current track, and PlayEffectKept(2) plays sound 12. An unknown
// track number leaves the music channel silent without failing.
TEST(Sound, EffectsCutEachOtherAndTracksReplaceEachOther) {
  StartUpWorld w;
  w.data.WriteSprites(1, 10);
  w.data.WriteEffects(1, 34);
  w.data.WriteMusic(1, 3);
  StartUp(w.game);
  w.platform.ClearAudioLog();
  PlayEffect(w.game, 5);
  const platform::Channel first = w.game.channel;
  PlayEffect(w.game, 6);
  EXPECT_FALSE(w.platform.ChannelPlaying(first));
  EXPECT_TRUE(w.platform.ChannelPlaying(w.game.channel));
  EXPECT_EQ(w.platform.ChannelSound(w.game.channel), w.game.assets.Sound(10 + 6));

  PlayMusic(w.game, 2);
  const platform::Channel track = w.game.Mchannel;
  EXPECT_EQ(w.platform.ChannelSound(track), w.game.assets.Sound(10 + 34 + 2));
  PlayEffectAsMusic(w.game, 33);
  EXPECT_FALSE(w.platform.ChannelPlaying(track));
  PlayEffectKept(w.game, 2);
  EXPECT_TRUE(w.platform.ChannelPlaying(w.game.channel));
  EXPECT_EQ(w.platform.ChannelSound(w.game.channel), w.game.assets.Sound(12));
  PauseMusic(w.game);
  EXPECT_TRUE(w.platform.ChannelPaused(w.game.Mchannel));
  ResumeMusic(w.game);
  EXPECT_FALSE(w.platform.ChannelPaused(w.game.Mchannel));
  PlayMusic(w.game, 99);  // no such track: silence, no failure
  EXPECT_FALSE(w.platform.ChannelPlaying(w.game.Mchannel));
}

}  // namespace
