// The few system calls the C library of the game's module makes, answered in
// the page: no environment, no files; what it writes to its standard streams
// goes to the console.
export function wasiImports(memory) {
  const kBadDescriptor = 8;
  const lines = ['', '', ''];
  return {
    environ_sizes_get(countAt, sizeAt) {
      const view = new DataView(memory().buffer);
      view.setUint32(countAt, 0, true);
      view.setUint32(sizeAt, 0, true);
      return 0;
    },
    environ_get() {
      return 0;
    },
    fd_write(fd, iovs, iovCount, writtenAt) {
      const view = new DataView(memory().buffer);
      let written = 0;
      for (let i = 0; i < iovCount; i++) {
        const base = view.getUint32(iovs + 8 * i, true);
        const length = view.getUint32(iovs + 8 * i + 4, true);
        const text = new TextDecoder().decode(new Uint8Array(memory().buffer, base, length));
        if (fd === 1 || fd === 2) {
          const parts = (lines[fd] + text).split('\n');
          lines[fd] = parts.pop();
          for (const line of parts) console.warn(line);
        }
        written += length;
      }
      view.setUint32(writtenAt, written, true);
      return fd === 1 || fd === 2 ? 0 : kBadDescriptor;
    },
    fd_seek() {
      return kBadDescriptor;
    },
    fd_close() {
      return kBadDescriptor;
    },
    proc_exit(status) {
      throw new Error(`the game's module stopped with status ${status}`);
    },
  };
}
