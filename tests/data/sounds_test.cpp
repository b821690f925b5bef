// The sounds of the data folder image open with the sound library the game plays them with.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "data/data_image.h"

namespace velmora::test {
namespace {

TEST(Sounds, EverySoundOpensWithTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed; ctest sets it too
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int counts[3] = {0, 0, 0};
    for (const auto& e : std::filesystem::recursive_directory_iterator(ImageDir())) {
        const std::string ext = e.path().extension().string();
        const int kind = ext == ".wav" ? 0 : ext == ".mp3" ? 1 : ext == ".mid" ? 2 : -1;
        if (kind < 0) continue;
        ++counts[kind];
        Mix_Music* music = Mix_LoadMUS(e.path().string().c_str());
        EXPECT_NE(music, nullptr) << e.path() << ": " << Mix_GetError();
        if (music) {
            EXPECT_EQ(Mix_GetMusicType(music), kind == 0   ? MUS_WAV
                                               : kind == 1 ? MUS_MP3
                                                           : MUS_MID)
                << e.path();
            Mix_FreeMusic(music);
        }
    }
    EXPECT_GE(counts[0], 3);   // the ceremony sounds
    EXPECT_GE(counts[1], 15);  // the jingles and the ten studio fanfares
    EXPECT_GE(counts[2], 1);   // film music
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace velmora::test
