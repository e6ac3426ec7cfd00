# libpng is the oracle of the picture tests; the engine itself does not link it.
find_package(PNG REQUIRED)
if(TARGET BitmapLoaderPNGTest)
  target_link_libraries(BitmapLoaderPNGTest PRIVATE PNG::PNG)
endif()
# The tool tests run the programs they check.
if(TARGET ImgdumpTest)
  add_dependencies(ImgdumpTest imgdump)
endif()
if(TARGET TexconvTest)
  add_dependencies(TexconvTest texconv imgdump)
endif()
