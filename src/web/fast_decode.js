// Run inside the program's module as it is made. Its WebAssembly rides in
// longdiv.js as base64 (wasmBinaryFile, a data: URL), so that the page works
// from file://; emscripten decodes it with a loop over atob's string, some
// 3 ms as the page opens, where the browser's own decoder takes a tenth of
// that. Elsewhere (node) emscripten's own way stays.
if (typeof Uint8Array.fromBase64 === 'function') {
  Module['instantiateWasm'] = function (imports, receiveInstance) {
    try {
      const bytes = Uint8Array.fromBase64(wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1));
      const module = new WebAssembly.Module(bytes);
      const instance = new WebAssembly.Instance(module, imports);
      receiveInstance(instance, module);
      // Compiled at once, the module takes its exports from here too.
      return instance.exports;
    } catch (error) {
      // The module's promise is rejected, as for any failed start.
      abort(error);
    }
  };
}
