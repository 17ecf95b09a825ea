# Runs mapelio KDF --montar RAIZ --circuito CARPETA/circuito.txt with no display at all and
# checks that it ends with status 0 and writes a Brenvola circuit file, which
# BRENVOLA --comprobar-con KDF finds correct; then the same without --circuito, which must fail
# and write nothing.
file(REMOVE_RECURSE ${CARPETA})
file(MAKE_DIRECTORY ${CARPETA})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ${PROGRAMA} ${ARCHIVO} --montar ${RAIZ} --circuito ${CARPETA}/circuito.txt
  RESULT_VARIABLE estado
  ERROR_VARIABLE errores
  TIMEOUT 60)
if(NOT estado STREQUAL "0")
  message(FATAL_ERROR "--montar ${RAIZ}: estado ${estado}\n${errores}")
endif()
file(STRINGS ${CARPETA}/circuito.txt primera LIMIT_COUNT 1)
if(NOT primera STREQUAL "Version 0.9.7")
  message(FATAL_ERROR "--montar ${RAIZ}: el circuito empieza por «${primera}»")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ${BRENVOLA} --comprobar-con ${ARCHIVO} ${CARPETA}/circuito.txt
  RESULT_VARIABLE estado
  OUTPUT_VARIABLE salida
  ERROR_VARIABLE errores
  TIMEOUT 60)
if(NOT estado STREQUAL "0" OR NOT salida MATCHES "^Correcto: las [0-9]+ combinaciones definidas coinciden")
  message(FATAL_ERROR "brenvola --comprobar-con: estado ${estado}\n${salida}${errores}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ${PROGRAMA} ${ARCHIVO} --montar ${RAIZ}
  RESULT_VARIABLE estado
  ERROR_VARIABLE errores
  TIMEOUT 60)
if(NOT estado STREQUAL "1" OR NOT errores MATCHES "--circuito")
  message(FATAL_ERROR "--montar sin --circuito: estado ${estado}\n${errores}")
endif()
file(REMOVE_RECURSE ${CARPETA})
