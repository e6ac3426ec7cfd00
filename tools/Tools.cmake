# The sound encoder resamples with libsamplerate.
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET samplerate)
target_link_libraries(sndenc PRIVATE PkgConfig::SAMPLERATE PkgConfig::OPUS)
# The font baker renders TrueType fonts with FreeType; nothing else links it.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(fontbake PRIVATE PkgConfig::FREETYPE)
