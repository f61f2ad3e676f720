# The game's sound: the engine's synthesiser played through Qt Multimedia's audio sink.
# Included from app/CMakeLists.txt right after the module is defined.
set(PIREL_AUDIO_CPP audio/audio_bridge.cpp audio/audio_out.cpp audio/audio_worker.cpp)
set(PIREL_AUDIO_HPP audio/audio_bridge.hpp audio/audio_out.hpp audio/audio_worker.hpp)
target_sources(pirel_app PRIVATE ${PIREL_AUDIO_CPP} ${PIREL_AUDIO_HPP})
target_include_directories(pirel_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/audio)
target_link_libraries(pirel_app PUBLIC Qt6::Multimedia)
pirel_source_warnings(${PIREL_AUDIO_CPP})

# The sound's Qt tests: what the screens ask of it, on a machine without a device.
pirel_app_test(audio_tests AudioTest audio_test)
