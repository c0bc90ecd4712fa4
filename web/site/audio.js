// The game's sound in the page: the effects and the music decoded by the
// browser and played through WebAudio. Browsers let a page sound only after
// the player's first key or click, so the sound starts then.
export class GameAudio {
  constructor() {
    this.context = new AudioContext();
    this.volume = this.context.createGain();
    this.volume.connect(this.context.destination);
    this.effects = []; // decoded effects by number; null where a file could not be had
    this.music = null;
    this.musicTimes = 0; // the music asked for before the sound could start
    this.playing = null; // the effect sounding now
    this.muted = false;
    this.unlocked = false; // the player's key or click came
  }

  // Loads and decodes the files; one that is missing or cannot be decoded plays nothing.
  async load(effectFiles, musicFile) {
    const decode = async (file) => {
      try {
        const response = await fetch(file);
        if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
        return await this.context.decodeAudioData(await response.arrayBuffer());
      } catch (error) {
        console.warn(`Gelmora: ${file}: ${error.message}: it plays nothing`);
        return null;
      }
    };
    [this.effects, this.music] = await Promise.all([Promise.all(effectFiles.map(decode)), decode(musicFile)]);
    if (this.started && this.musicTimes > 0) this.startMusic(this.musicTimes);
  }

  get started() {
    return this.context.state === 'running';
  }

  // The player's first key or click: the sound starts, with the music asked for.
  async start() {
    if (this.unlocked) return;
    this.unlocked = true;
    await this.context.resume();
    if (this.musicTimes > 0) this.startMusic(this.musicTimes);
  }

  // Plays effect `effect` at once, cutting off the one still sounding. Before
  // the sound starts, effects are not kept for later.
  playEffect(effect) {
    const buffer = this.effects[effect];
    if (!this.started || !buffer) return;
    if (this.playing) this.playing.stop();
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.connect(this.volume);
    source.onended = () => {
      if (this.playing === source) this.playing = null;
    };
    source.start();
    this.playing = source;
  }

  // Plays the music `times` times in a row, from when the sound starts.
  playMusic(times) {
    this.musicTimes = times;
    if (this.started) this.startMusic(times);
  }

  startMusic(times) {
    if (!this.music || this.musicSource) return;
    const source = this.context.createBufferSource();
    source.buffer = this.music;
    source.loop = true;
    source.connect(this.volume);
    source.start();
    source.stop(this.context.currentTime + times * this.music.duration);
    this.musicSource = source;
  }

  // A paused game holds its sound.
  hold(held) {
    if (held) this.context.suspend();
    else if (this.unlocked) this.context.resume();
  }

  setMuted(muted) {
    this.muted = muted;
    this.volume.gain.value = muted ? 0 : 1;
  }
}
