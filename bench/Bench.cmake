# libpng is the yardstick of the picture benchmark; the engine itself does not link it.
find_package(PNG REQUIRED)
if(TARGET PNGBench)
  target_link_libraries(PNGBench PRIVATE PNG::PNG)
endif()
